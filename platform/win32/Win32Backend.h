// The Windows backend's duties of platform/Backend.h. The backend suite (tests/backend) holds this
// list to its Windows driver, which runs under Wine: [x] done and driven there.
//  [x] FormWindow     a top-level window whose client area is the picture's DIB section
//  [x] CloseRequest   WM_CLOSE, which hides the window only when the form agrees
//  [x] Presses        button-down messages, in design pixels on scaled screens
//  [x] HandlerErrors  through every control's notification
//  [x] Buttons        BUTTON
//  [x] EditTexts      EDIT
//  [x] RadioItems     BS_AUTORADIOBUTTON in a group box
//  [x] TrackBars      TRACKBAR_CLASS
//  [x] ThumbLength    TBS_FIXEDLENGTH, the classic thumb
//  [x] TabChain       WS_TABSTOP in the design's order, IsDialogMessage in the pump
//  [x] FocusStop      a child window last in the tab order
//  [x] FocusItem      EVENT_OBJECT_FOCUS with the cell's child id, its name and place by Active Accessibility
//  [x] FocusGrid      a table object with a simple cell child for each item (Win32GridAccessible)
//  [x] Announcements  a static text marked a polite live region, EVENT_OBJECT_LIVEREGIONCHANGED
//  [x] AccessibleNames  Active Accessibility (WM_GETOBJECT)
//  [x] GraphicDescriptions  simple children of the windows' Active Accessibility objects
//  [x] DisplayFrames  the changed boxes invalidated and painted from the DIB section
//  [x] Text           GDI text into the DIB section, without smoothing
//  [x] Timers         SetTimer, waited out to the interval
//  [x] PostedTasks    TaskQueue, run by the PeekMessage pump
//  [x] Wait           MsgWaitForMultipleObjectsEx, answering only other programs' calls
//  [x] GoingIdle      when the pump finds the queue empty, before GetMessage waits
//  [x] Nesting        the PeekMessage pump inside the handlers' own messages
//  [x] ErrorBox       MessageBox with MB_ICONERROR
//  [x] Commands       accelerators (Ctrl+C, Ctrl+Insert, Ctrl+V, Shift+Insert, Ctrl+O, Ctrl+S)
//  [ ] CopyLink       the desktop program has no address to link to
//  [x] Clipboard      CF_UNICODETEXT, with CR LF line ends for other programs
//  [x] FileDialogs    COMDLG32's open and save dialogs
//  [x] FilesDropped   WM_DROPFILES
//  [-] TextDrops      no OLE drop target is registered, so a drag of text finds nothing to drop on
//  [ ] FileSaved      the saved file is where the user chose
// Known gaps: no OLE drop target, so text dragged onto the window is not taken, and the driver has
// no drop target to drag text to.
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
    // A line of the picture's text drawn on the screen at its own resolution (GdiText::DrawScaled).
    void DrawOnScreen(HDC dc, const TextRun& run, POINT corner, const RECT& box) {
        text_.DrawScaled(dc, Font(run.Font, true), run, scale_, corner, box);
    }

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
