#include "Win32ButtonPeer.h"

#include "TButton.h"

Win32ButtonPeer::Win32ButtonPeer(Win32Backend& backend, TButton& button, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP), button_(button) {}

void Win32ButtonPeer::Notified(UINT message, WPARAM wParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) button_.Click();
}
