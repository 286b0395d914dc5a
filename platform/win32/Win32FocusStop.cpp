#include "platform/win32/Win32FocusStop.h"

#include "platform/Keys.h"
#include "platform/TForm.h"
#include "platform/win32/Win32Backend.h"

Win32FocusStop::Win32FocusStop(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, TForm& control,
                               const std::string& name)
    : Win32Control(backend, CreateChild(backend, form, backend.FormClassName(), WS_TABSTOP)),
      host_(host),
      form_(control) {
    // The form's window class routes every message to this peer; the dialog keys find the
    // bottom of the z-order last.
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // An empty region: the window keeps the cell's place for screen readers but covers none of the
    // picture, which the form paints whole, so no pixel waits for a paint of this window of its own.
    SetWindowRgn(Handle(), CreateRectRgn(0, 0, 0, 0), FALSE);
    SetText(name);
}

bool Win32FocusStop::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_NCHITTEST: result = HTTRANSPARENT; return true;
        case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
        case WM_SETFOCUS: form_.FocusStopEntered(); return true;
        case WM_KILLFOCUS: form_.FocusStopLeft(); return true;
        default: return Win32Control::HandleMessage(message, wParam, lParam, result);
    }
}

bool Win32FocusStop::TakeKey(const MSG& message) {
    if (message.hwnd != Handle() || message.message != WM_KEYDOWN) return false;
    const auto key = static_cast<int>(message.wParam);
    if (!FocusStopKeeps(key)) return false;
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    form_.FocusStopKeyDown(key, shift);
    return true;
}

void Win32FocusStop::SetItem(const TRect& bounds, const std::string& text) {
    Place(bounds);
    if (text == text_) return;
    text_ = text;
    // The system's object for the window names it by its text.
    SetText(text);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}
