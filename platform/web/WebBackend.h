#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/TaskQueue.h"
#include "platform/web/WebPage.h"

class WebEventTarget;

// The browser backend, for the program compiled to WebAssembly. The program keeps its own
// message loop, as on the desktop; with Asyncify that loop hands the browser a turn whenever it
// waits, sleeps, or has run for a while, so the page stays live while a run goes on. The user's
// input and the timers' ticks wait in the page's queue until the program takes them.
class WebBackend : public Backend {
public:
    std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<CaptionedPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, ControlPeer& parent) override;
    std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(TGroupBox& group, ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TTrackBar& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    TSize TextExtent(const TFont& font, const std::string& text) override;
    void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                  const std::string& text) override;

    Clock::time_point Now() override { return Clock::now(); }

    void Run() override;
    void ProcessMessages() override;
    void Quit() override { quit_ = true; }
    void Post(std::function<void()> task) override { posted_.Push(std::move(task)); }
    void Wait(unsigned milliseconds) override;
    void ShowError(const std::string& title, const std::string& message) override;

    void SetClipboardText(const std::string& text) override { life_clipboard_write(text.c_str(), false); }
    void SetClipboardLink(const std::string& text) override { life_clipboard_write(text.c_str(), true); }
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName(const std::string& suggestedName) override;
    void FileSaved(const std::string& path) override { life_file_saved(path.c_str()); }

    // The text that the page holds with the event taken last, or from the page's call that returned last.
    static std::optional<std::string> HeldText();
    // The program's arguments from the page's link: the path of the pattern it carries, if any.
    static std::vector<std::string> LinkArguments();
    // The program's limit for pattern text: the page cuts longer text it hands over just past it,
    // so that the rest never reaches the program's memory.
    static void LimitPatternText(std::size_t bytes) { life_pattern_limit(static_cast<double>(bytes)); }

    // Page objects report their events to their targets.
    void Listen(int handle, WebEventTarget& target) { targets_[handle] = &target; }
    void Forget(int handle) { targets_.erase(handle); }

    // The longest the program runs before the browser gets a turn: well within a display frame,
    // so that input is answered and frames are shown while a run goes on.
    static constexpr std::chrono::milliseconds TurnInterval{4};

private:
    // Runs the tasks posted and delivers the events waiting now.
    void DispatchWaiting();
    bool Waiting() const;
    // Until something is waiting, lets the browser run (and show the screen as it stands).
    void WaitForMessages();
    void GiveBrowserTurnIfDue();
    void BrowserHadTurn() { lastTurn_ = Clock::now(); }

    TaskQueue posted_;
    std::unordered_map<int, WebEventTarget*> targets_;
    bool quit_ = false;
    Clock::time_point lastTurn_ = Clock::now();
};
