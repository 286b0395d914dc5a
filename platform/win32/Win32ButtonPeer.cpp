#include "platform/win32/Win32ButtonPeer.h"

#include "platform/Backend.h"
#include "platform/win32/Win32Backend.h"

Win32ButtonPeer::Win32ButtonPeer(Win32Backend& backend, ButtonEvents& button, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP), button_(button) {}

void Win32ButtonPeer::Notified(UINT message, WPARAM wParam) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return;
    // The click may start a run, with a message loop of its own.
    Backend().AfterDispatch([alive = std::weak_ptr<Win32ButtonPeer*>(self_)] {
        if (const auto peer = alive.lock()) (*peer)->button_.Click();
    });
}
