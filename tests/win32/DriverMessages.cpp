/*
 * Builds the message values for button presses and keys and the memory block for file drops, and
 * reads a window's text; the functions share no state.
 */
#include "tests/win32/DriverMessages.h"

#include <shlobj.h>

#include <cstring>

ButtonDown DownOf(TMouseButton button) {
    switch (button) {
        case mbRight: return {WM_RBUTTONDOWN, MK_RBUTTON};
        case mbMiddle: return {WM_MBUTTONDOWN, MK_MBUTTON};
        default: return {WM_LBUTTONDOWN, MK_LBUTTON};
    }
}

WPARAM VirtualKey(BarKey key) {
    switch (key) {
        case BarKey::LineLeft: return VK_LEFT;
        case BarKey::LineRight: return VK_RIGHT;
        case BarKey::PageUp: return VK_PRIOR;
        case BarKey::PageDown: return VK_NEXT;
        case BarKey::Home: return VK_HOME;
        case BarKey::End: return VK_END;
    }
    return 0;
}

HDROP DropOf(const std::vector<std::wstring>& files) {
    std::wstring paths;
    for (const std::wstring& file : files) paths += file + L'\0';
    // The list ends with an empty string, so the last path is followed by two nulls.
    paths += L'\0';
    const HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, paths.data(), paths.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

std::wstring TextOf(HWND window) {
    // The extra character is room for the terminator; GetWindowTextW returns the count without it,
    // so the resize cuts it off again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
