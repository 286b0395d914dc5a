// The browser backend's duties of platform/Backend.h. The backend suite (tests/backend), compiled
// with this backend and run in its page in headless Chromium, holds this list to its page driver,
// which marks [x] what it drives with the page's DOM events and [-] what it cannot drive.
//  [x] FormWindow     a block with a canvas for the picture under the controls' elements
//  [-] CloseRequest   the page has no window to close
//  [x] Presses        mousedown on the canvas, at fractional CSS pixels
//  [x] HandlerErrors  through every element's event
//  [x] Buttons        <button>
//  [x] EditTexts      <input type=text>
//  [x] RadioItems     <input type=radio> in a <fieldset>
//  [x] TrackBars      <input type=range>, with the desktop's keys
//  [x] ThumbLength    the range's thumb drawn to the length
//  [x] TabChain       tabIndex, and Tab kept inside the form
//  [x] FocusStop      a grid element last in the tab order
//  [x] FocusItem      its focused cell the active descendant, with the cell's text
//  [x] FocusGrid      aria-colcount and aria-rowcount; a new cell as the active descendant for each item
//  [x] Announcements  a polite live region, a new paragraph for each
//  [x] AccessibleNames  aria-label
//  [x] GraphicDescriptions  an invisible element for each, following them with the next frame
//  [x] DisplayFrames  the changed boxes put on the canvas at the next animation frame
//  [x] Text           the canvas's text, thresholded into the picture
//  [x] Timers         setTimeout, waited out to the interval
//  [x] PostedTasks    TaskQueue, run by the program's own loop
//  [x] Wait           a timeout, with the page running and its events waiting
//  [x] GoingIdle      before the loop hands the browser its wait
//  [x] Nesting        the program's loop inside its handlers, each giving the browser its turn (Asyncify)
//  [x] ErrorBox       a modal <dialog> from the page's template
//  [x] Commands       the page's copy and paste events, and Ctrl+O and Ctrl+S (Cmd on a Mac)
//  [x] CopyLink       Ctrl+Shift+C, the page's address with the pattern in its fragment
//  [x] Clipboard      the Clipboard API, and the paste event's text
//  [-] FileDialogs    a file input and a prompt: the browser opens the chooser only on the user's
//                     own key press, and the prompt stops the page; the end-to-end suite drives them
//  [x] FilesDropped   the page's drop event, the first file put in the in-memory file system
//  [x] TextDrops      a drop with no file refused
//  [x] FileSaved      a download of the file, which leaves the in-memory file system
// Known gaps: no window to close; of several files dropped only the first is taken.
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
    std::unique_ptr<FormPeer> CreateFormPeer(FormEvents& form) override;
    std::unique_ptr<CaptionedPeer> CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(EditEvents& edit, ControlPeer& parent) override;
    std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) override;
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
