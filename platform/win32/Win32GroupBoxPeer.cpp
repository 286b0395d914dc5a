/*
 * Puts a group frame over the form's picture: subclassing brings the BUTTON window's messages to
 * HandleMessage, where painting is intercepted before the window class sees it.
 */
#include "platform/win32/Win32GroupBoxPeer.h"

Win32GroupBoxPeer::Win32GroupBoxPeer(Win32Backend& backend, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {
    Subclass();
    DrawClassic(Handle());
}

bool Win32GroupBoxPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (PaintOverPicture(message, result)) return true;
    return Win32Control::HandleMessage(message, wParam, lParam, result);
}

HBRUSH Win32GroupBoxPeer::Colours(UINT message, HDC dc) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    // The caption: the group's font colour on the group's colour.
    SetTextColor(dc, FontOf().Color);
    SetBkColor(dc, Colour());
    // The peer keeps owning this brush; Windows does not delete it.
    return Brush();
}
