/*
 * Ties a window to its peer and routes messages between them. The peer's address sits in the
 * window's user data, so a parent that receives a child's notification or colour request can find
 * the child's peer and pass it on. Windows with a class procedure of their own take part only
 * after Subclass, which puts HandleMessage ahead of that procedure. The peer owns its window and
 * destroys it.
 */
#include "platform/win32/Win32Control.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Accessible.h"
#include "platform/win32/Win32Backend.h"

Win32Control::Win32Control(Win32Backend& backend, HWND handle) : backend_(backend), handle_(handle) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void AccessibleRelease::operator()(Win32Accessible* accessible) const {
    // A screen reader may hold the object longer; from now on it knows only what Windows knows.
    accessible->Detach();
    // Comes after Detach, because giving back the last reference may end the object.
    accessible->Release();
}

// The order matters: the screen reader's object lets go of the peer first, then both routes from
// the window to the peer are cut, and only then is the window destroyed, as DestroyWindow sends
// further messages.
Win32Control::~Win32Control() {
    accessible_.reset();
    // Children being destroyed still notify their parent; by now there is no peer left to route them to.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    if (subclassed_) RemoveWindowSubclass(handle_, SubclassProc, 0);
    DestroyWindow(handle_);
}

Win32Control* Win32Control::Of(HWND window) {
    return reinterpret_cast<Win32Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window starts with no size and shows nothing until Place. The parent must be one of this
// backend's controls; any other makes the cast throw std::bad_cast.
HWND Win32Control::CreateChild(Win32Backend& backend, ControlPeer& parent, const wchar_t* windowClass, DWORD style,
                               DWORD extendedStyle) {
    const HWND parentWindow = dynamic_cast<Win32Control&>(parent).Handle();
    return CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parentWindow,
                           nullptr, backend.Instance(), nullptr);
}

Win32ControlHost& Win32Control::FormOf(ControlPeer& parent) { return dynamic_cast<Win32Control&>(parent).Form(); }

void Win32Control::Subclass() {
    if (subclassed_) return;
    // A failed attempt leaves the flag false, so the destructor removes nothing and a later call
    // tries again.
    subclassed_ = SetWindowSubclass(handle_, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

void Win32Control::DrawClassic(HWND window) {
    // Windows takes empty names for "no style"; Wine only a name that matches none.
    SetWindowTheme(window, L" ", L" ");
}

LRESULT CALLBACK Win32Control::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR data) {
    LRESULT result = 0;
    if (reinterpret_cast<Win32Control*>(data)->HandleMessage(message, wParam, lParam, result)) return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

// True means handled, with the answer in result; false lets the window's usual procedure go on.
// For the messages routed here lParam is the child's window, and it is zero for a menu or
// accelerator command, which therefore is not taken.
bool Win32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_GETOBJECT) return AnswerScreenReader(wParam, lParam, result);
    Win32Control* child = lParam != 0 ? Of(reinterpret_cast<HWND>(lParam)) : nullptr;
    if (child == nullptr || child == this) return false;
    switch (message) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            child->Notified(message, wParam);
            result = 0;
            return true;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            // Without a brush from the child, the system's default colours apply.
            if (const HBRUSH brush = child->Colours(message, reinterpret_cast<HDC>(wParam))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
            return false;
        default: return false;
    }
}

bool Win32Control::AnswerScreenReader(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The object id is a negative 32-bit number that may arrive with or without sign extension in
    // a 64-bit lParam, so only the low 32 bits are compared.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
    // With no name and no graphics there is nothing to add, and the system's own object answers.
    if (accessibleName_.empty() && Form().GraphicsOn(*this).empty()) return false;
    if (accessible_ == nullptr) accessible_.reset(Win32Accessible::Create(*this));
    if (accessible_ == nullptr) return false;
    result = LresultFromObject(__uuidof(IAccessible), wParam, accessible_.get());
    return true;
}

// For a subclassed control that shows the picture behind it. Erasing is reported as done without
// drawing, since the picture covers the background during WM_PAINT; the control then paints on top
// in the same device context, before EndPaint releases it.
bool Win32Control::PaintOverPicture(UINT message, LRESULT& result) {
    if (message == WM_ERASEBKGND) {
        result = 1;
        return true;
    }
    if (message != WM_PAINT) return false;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    Form().PaintPicture(dc, handle_);
    // Standard controls paint into the device context that WM_PAINT hands them.
    DefSubclassProc(handle_, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    EndPaint(handle_, &paint);
    result = 0;
    return true;
}

// Scales the edges and takes the size from their difference, so that neighbours still meet. At
// 1.5, edges 1 and 4 become 2 and 6, a width of 4; scaling the width 3 by itself would give 5 and
// overlap a neighbour starting at 4.
void Win32Control::Place(const TRect& bounds) {
    const int left = backend_.ToScreen(bounds.Left);
    const int top = backend_.ToScreen(bounds.Top);
    MoveWindow(handle_, left, top, backend_.ToScreen(bounds.Right) - left, backend_.ToScreen(bounds.Bottom) - top,
               TRUE);
}

void Win32Control::ApplyAccessibleName(const std::string& name) {
    accessibleName_ = name;
    // Standard controls pass their messages on to this backend only once subclassed.
    if (!name.empty()) Subclass();
}

void Win32Control::SetText(const std::string& text) { SetWindowTextW(handle_, Utf16(text).c_str()); }

void Win32Control::ApplyFont(const TFont& font) {
    font_ = font;
    // The control only borrows the font, which the backend keeps.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.Font(font, true)), TRUE);
}

void Win32Control::ApplyColour(TColor colour) {
    colour_ = colour;
    // Replaces the brush of the colour before; the repaint below makes the control ask for its
    // colours again.
    brush_.reset(CreateSolidBrush(colour));
    InvalidateRect(handle_, nullptr, TRUE);
}
