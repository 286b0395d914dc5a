#pragma once

#include "platform/win32/WindowsApi.h"

#include <optional>

#include "platform/FormCommand.h"

// The form's commands as Windows accelerators, the platform's standard keys for them: Ctrl+C and
// Ctrl+Insert copy, Ctrl+V and Shift+Insert paste, Ctrl+O opens, Ctrl+S saves. CopyLink has none:
// the desktop has no address to link to. A focused edit box keeps its own copy and paste, so a
// second table leaves those keys to it.
class Win32Accelerators {
public:
    Win32Accelerators();
    ~Win32Accelerators();
    Win32Accelerators(const Win32Accelerators&) = delete;
    Win32Accelerators& operator=(const Win32Accelerators&) = delete;

    // Whether the key message was one of the keys, in which case the form's window was sent the
    // WM_COMMAND of its command; clipboardKept leaves the keys of copy and paste alone.
    bool Translate(HWND form, MSG& message, bool clipboardKept) const;
    // The command of a WM_COMMAND that one of these accelerators sent, or nothing.
    static std::optional<FormCommand> CommandOf(WPARAM wParam, LPARAM lParam);

private:
    HACCEL all_;
    HACCEL withoutClipboard_;
};
