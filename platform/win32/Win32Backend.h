#pragma once

#include "WindowsApi.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Backend.h"
#include "GdiObject.h"

class Win32FormPeer;
class Win32TimerPeer;

// The native Windows backend on the plain Windows API: standard controls from USER32 and
// COMCTL32, the picture in a GDI DIB section, timers from SetTimer and a PeekMessage message pump.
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
    std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, ControlPeer& parent) override;
    std::unique_ptr<ControlPeer> CreateGroupBoxPeer(TGroupBox& group, ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TTrackBar& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    TSize TextExtent(const TFont& font, const std::string& text) override;
    void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                  const std::string& text) override;

    void Run() override;
    void ProcessMessages() override;
    void Quit() override;
    void Post(std::function<void()> task) override;
    void Sleep(unsigned milliseconds) override;
    void ShowError(const std::string& title, const std::string& message) override;

    // Design pixels to screen pixels and back.
    double Scale() const { return scale_; }
    int ToScreen(int designPixels) const;
    double ToDesign(int screenPixels) const { return screenPixels / scale_; }
    // The font at design size (for the picture) or at screen size (for controls); the backend keeps it.
    HFONT Font(const TFont& font, bool onScreen);

    HINSTANCE Instance() const { return instance_; }
    const wchar_t* FormClassName() const { return L"GameOfLifeForm"; }
    // Timers fire on the backend's own message-only window.
    UINT_PTR AddTimer(Win32TimerPeer& timer);
    void RemoveTimer(UINT_PTR id);
    HWND MessageWindow() const { return messageWindow_; }
    // Forms whose pictures live in their DIB sections, for drawing text straight into them.
    void AddForm(Win32FormPeer& form) { forms_.push_back(&form); }
    void RemoveForm(Win32FormPeer& form);
    // Runs the task once the message being dispatched has been handled, outside the window
    // procedures it went through; at once when no message is being dispatched. A click that starts
    // a run must not nest its message loop inside the button's and the form's window procedures:
    // Wine drops window procedure calls nested deeper than 64, which would stop every click after
    // 32 nested runs, Stop included.
    void AfterDispatch(std::function<void()> task);

private:
    static LRESULT CALLBACK MessageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the tasks posted before this call.
    void RunPostedTasks();
    // Makes the message loop run the waiting tasks when it comes to them.
    void WakeForTasks();
    // Dispatches one message, then runs what it left for after its dispatch.
    void Deliver(MSG& message);
    // Dispatches one message, letting the form that holds its window handle Tab and arrow keys.
    void Dispatch(MSG& message);
    HDC PictureDc(const Picture& picture) const;

    HINSTANCE instance_;
    double scale_;
    HWND messageWindow_ = nullptr;
    MemoryDc measureDc_;
    std::map<std::pair<std::string, int>, GdiObject<HFONT>> fonts_;
    std::deque<std::function<void()>> tasks_;
    bool wakePosted_ = false;
    // How deep ProcessMessages calls are handling the queue, and Deliver is dispatching messages.
    int handlingMessages_ = 0;
    int dispatching_ = 0;
    std::vector<std::function<void()>> afterDispatch_;
    // When the queue was last looked at and found empty, for the run loop's calls in between.
    std::chrono::steady_clock::time_point queueSeenEmpty_;
    bool queueEmpty_ = false;
    bool quit_ = false;
    std::map<UINT_PTR, Win32TimerPeer*> timers_;
    UINT_PTR nextTimerId_ = 1;
    std::vector<Win32FormPeer*> forms_;
};
