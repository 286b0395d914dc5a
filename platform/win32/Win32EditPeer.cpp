/*
 * Links the single-line edit box to the shared edit: the user's changes are read back as UTF-8 and
 * passed on, while changes the program writes are held back by a flag.
 */
#include "platform/win32/Win32EditPeer.h"

#include <string>

#include "platform/Backend.h"
#include "platform/win32/Utf16.h"

Win32EditPeer::Win32EditPeer(Win32Backend& backend, EditEvents& edit, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE), edit_(edit) {}

void Win32EditPeer::SetText(const std::string& text) {
    // The edit box reports a change for this too; only the user's own edits go back to the control.
    settingText_ = true;
    // EN_CHANGE arrives during this call, so Notified still sees the flag set.
    Win32Control::SetText(text);
    settingText_ = false;
}

void Win32EditPeer::Notified(UINT message, WPARAM wParam) {
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || settingText_) return;
    // One more for the terminating null, which the count from GetWindowTextW leaves out again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    edit_.TextEdited(Utf8(text));
}

HBRUSH Win32EditPeer::Colours(UINT message, HDC dc) {
    if (message != WM_CTLCOLOREDIT) return nullptr;
    SetTextColor(dc, FontOf().Color);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}
