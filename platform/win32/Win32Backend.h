#pragma once

#include "platform/win32/WindowsApi.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/win32/GdiText.h"
#include "platform/win32/Win32MessagePump.h"

class Win32FormPeer;
class Win32TimerPeer;

// The native Windows backend on the plain Windows API: standard controls from USER32 and
// COMCTL32, the picture in a GDI DIB section, timers from SetTimer and a PeekMessage message pump;
// patterns in and out through the clipboard, the common file dialogs (COMDLG32) and dropped files
// (SHELL32).
// The design is in pixels at 96 dots per inch; on a denser screen every place, size and font is
// scaled by the screen's factor and the picture is stretched without smoothing.
class Win32Backend : public Backend {
public:
    // A scale of 0 takes the screen's.
    explicit Win32Backend(double scale = 0);
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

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

    void Run() override { pump_.Run(); }
    void ProcessMessages() override { pump_.ProcessMessages(); }
    void Quit() override { pump_.Quit(); }
    void Post(std::function<void()> task) override { pump_.Post(std::move(task)); }
    void Wait(unsigned milliseconds) override { pump_.Wait(milliseconds); }
    void ShowError(const std::string& title, const std::string& message) override;

    // The clipboard is opened for the message window, which owns what the program puts there.
    // Its text, whole, or nothing when it holds none, for a paste; throws Exception when another
    // program keeps it open.
    std::optional<std::string> ClipboardText();
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName(const std::string& suggestedName) override;

    // Design pixels to screen pixels and back.
    double Scale() const { return scale_; }
    int ToScreen(int designPixels) const;
    double ToDesign(int screenPixels) const { return screenPixels / scale_; }
    // The font at design size (for the picture) or at screen size (for controls); the backend keeps it.
    HFONT Font(const TFont& font, bool onScreen);

    HINSTANCE Instance() const { return instance_; }
    const wchar_t* FormClassName() const { return L"GameOfLifeForm"; }
    // Timers fire on the backend's own message-only window.
    UINT_PTR AddTimer(Win32TimerPeer& timer) { return pump_.AddTimer(timer); }
    void RemoveTimer(UINT_PTR id) { pump_.RemoveTimer(id); }
    HWND MessageWindow() const { return pump_.MessageWindow(); }
    // Forms whose pictures live in their DIB sections, for drawing text straight into them.
    void AddForm(Win32FormPeer& form) { forms_.push_back(&form); }
    void RemoveForm(Win32FormPeer& form);
    // Runs the task once the message being dispatched has been handled (Win32MessagePump).
    void AfterDispatch(std::function<void()> task) { pump_.AfterDispatch(std::move(task)); }

private:
    HDC PictureDc(const Picture& picture) const;
    // The window that the modal dialogs belong to: the active one, else the first form.
    HWND DialogOwner() const;

    HINSTANCE instance_;
    double scale_;
    std::vector<Win32FormPeer*> forms_;
    GdiText text_;
    Win32MessagePump pump_;
};
