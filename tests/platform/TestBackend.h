#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Backend.h"

// A backend without any window system, for testing the shared window classes: its peers only
// remember what they were told, text is drawn as one bar per character, and messages are tasks
// in a queue.
class TestBackend : public Backend {
public:
    struct Timer {
        int Interval = -1;  // -1: stopped
        std::function<void()> Fire;
    };
    struct Error {
        std::string Title;
        std::string Message;
    };

    static TestBackend& Instance();

    std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, ControlPeer& parent) override;
    std::unique_ptr<ControlPeer> CreateGroupBoxPeer(TGroupBox& group, ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TTrackBar& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    // Each character is CharWidth wide; a character other than a space shows as a bar of ink.
    static constexpr int CharWidth = 6;
    static constexpr int LineHeight = 13;
    TSize TextExtent(const TFont& font, const std::string& text) override;
    void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                  const std::string& text) override;

    void Run() override;
    void ProcessMessages() override;
    void Quit() override { quit_ = true; }
    void Post(std::function<void()> task) override { tasks_.push_back(std::move(task)); }
    void Sleep(unsigned milliseconds) override { Slept += milliseconds; }
    void ShowError(const std::string& title, const std::string& message) override {
        Errors.push_back({title, message});
    }

    std::vector<Timer*> Timers;
    std::vector<Error> Errors;
    unsigned Slept = 0;

private:
    std::deque<std::function<void()>> tasks_;
    bool quit_ = false;
};
