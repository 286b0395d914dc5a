#pragma once

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

// The clipboard, open for one window while this lives. Text goes as CF_UNICODETEXT, which every
// Windows program pastes, with its lines ending in CR LF as they expect; text read keeps its line
// ends, which the pattern readers take either way.
class Win32Clipboard {
public:
    // Throws Exception when another program keeps the clipboard open.
    explicit Win32Clipboard(HWND owner);
    ~Win32Clipboard();
    Win32Clipboard(const Win32Clipboard&) = delete;
    Win32Clipboard& operator=(const Win32Clipboard&) = delete;

    // The text, whole, or nothing when the clipboard holds none.
    std::optional<std::string> Text() const;
    // Replaces whatever the clipboard held; the owner given must be a window.
    void SetText(const std::string& text);
};
