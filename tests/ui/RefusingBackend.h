#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"

// A backend whose window system makes no window at all: asking for any native control throws the
// error the test chose. It records the error boxes it is asked to show instead of showing them.
class RefusingBackend : public Backend {
public:
    struct ErrorBox {
        std::string Title;
        std::string Message;
    };

    // The backend of this program's application.
    static RefusingBackend& Instance();

    // From now on every native control is refused by calling refuse, which throws.
    void RefuseWith(void (*refuse)()) { refuse_ = refuse; }
    const std::vector<ErrorBox>& ErrorBoxes() const { return errorBoxes_; }
    void ForgetErrorBoxes() { errorBoxes_.clear(); }

    std::unique_ptr<FormPeer> CreateFormPeer(FormEvents& form) override;
    std::unique_ptr<CaptionedPeer> CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(EditEvents& edit, ControlPeer& parent) override;
    std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    TSize TextExtent(const TFont&, const std::string&) override { return {}; }
    void DrawText(Picture&, const TRect&, int, int, const TFont&, const std::string&) override {}

    Clock::time_point Now() override { return Clock::now(); }

    void Run() override {}
    void ProcessMessages() override {}
    void Quit() override {}
    void Post(std::function<void()>) override {}
    void Wait(unsigned) override {}

    void ShowError(const std::string& title, const std::string& message) override {
        errorBoxes_.push_back({title, message});
    }

private:
    [[noreturn]] void Refuse() const;

    void (*refuse_)() = nullptr;
    std::vector<ErrorBox> errorBoxes_;
};
