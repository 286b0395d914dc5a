/*
 * Searches a parent's descendants for a window by its exact text: the EnumChildWindows callback
 * stops at the first match, and the result stays null if there is none.
 */
#include "Win32Fixture.h"

HWND Win32Fixture::ChildWithText(HWND parent, const std::wstring& text) {
    struct Search {
        const std::wstring& Text;
        HWND Found = nullptr;
    } search{text};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t buffer[256] = {};
            GetWindowTextW(child, buffer, 256);
            if (s.Text != buffer) return TRUE;
            s.Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}
