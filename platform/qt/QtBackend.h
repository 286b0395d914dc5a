#pragma once

#include <QApplication>
#include <memory>

#include "platform/Backend.h"
#include "platform/qt/XcbPresses.h"

// The Linux desktop backend on Qt 6 Widgets.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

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
    void Quit() override;
    void Post(std::function<void()> task) override;
    void Wait(unsigned milliseconds) override;
    void ShowError(const std::string& title, const std::string& message) override;

    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName(const std::string& suggestedName) override;

private:
    // Made here unless the program (a test) made its own. At exit it is let go with the backend.
    std::unique_ptr<QApplication> application_;
    QMetaObject::Connection idle_;
    std::unique_ptr<XcbPresses> presses_;
};
