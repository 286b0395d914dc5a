#include "platform/win32/Win32FocusStop.h"

#include "platform/Backend.h"
#include "platform/Keys.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32GridAccessible.h"

void GridAccessibleRelease::operator()(Win32GridAccessible* accessible) const {
    // A screen reader may hold the object longer; from now on it knows only what Windows knows.
    accessible->Detach();
    accessible->Release();
}

Win32FocusStop::Win32FocusStop(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, FormEvents& control,
                               const TRect& bounds, const std::string& name, const FocusGrid& grid)
    : Win32Control(backend, CreateChild(backend, form, backend.FormClassName(), WS_TABSTOP)),
      host_(host),
      form_(control),
      name_(name),
      grid_(grid) {
    // The form's window class routes every message to this peer; the dialog keys find the
    // bottom of the z-order last.
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // An empty region: the window keeps the table's place for screen readers but covers none of
    // the picture, which the form paints whole, so no pixel waits for a paint of this window of its own.
    SetWindowRgn(Handle(), CreateRectRgn(0, 0, 0, 0), FALSE);
    SetText(name);
    Place(bounds);
}

Win32FocusStop::~Win32FocusStop() { accessible_.reset(); }

bool Win32FocusStop::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_NCHITTEST: result = HTTRANSPARENT; return true;
        case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
        case WM_SETFOCUS:
            entering_ = true;
            form_.FocusStopEntered();
            entering_ = false;
            hintedChild_ = ItemChild();
            TellFocusedCell();
            return true;
        case WM_KILLFOCUS: form_.FocusStopLeft(); return true;
        case WM_GETOBJECT:
            if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
            if (accessible_ == nullptr) accessible_.reset(Win32GridAccessible::Create(*this));
            if (accessible_ == nullptr) return false;
            result = LresultFromObject(__uuidof(IAccessible), wParam, accessible_.get());
            return true;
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

void Win32FocusStop::SetItem(const FocusItem& item) {
    const FocusItem before = item_;
    item_ = item;
    if (entering_ || GetFocus() != Handle()) return;
    if (item.Column != before.Column || item.Row != before.Row) {
        hintedChild_ = 0;
        TellFocusedCell();
    } else if (item.Text != before.Text) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, ItemChild());
    }
}

RECT Win32FocusStop::ItemScreenRect() const {
    const TRect& bounds = item_.Bounds;
    RECT rect{Backend().ToScreen(bounds.Left), Backend().ToScreen(bounds.Top), Backend().ToScreen(bounds.Right),
              Backend().ToScreen(bounds.Bottom)};
    // The item's place is in the form's client area, which is the stop's parent's.
    MapWindowPoints(GetParent(Handle()), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Win32FocusStop::TellFocusedCell() const {
    if (grid_.Columns > 0) NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, ItemChild());
}
