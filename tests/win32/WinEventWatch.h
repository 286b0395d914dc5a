#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>

// The last of these WinEvents in this process, with the window and child id it came with and the
// name read back through the event's object, as a screen reader reads it. One watch at a time:
// the hook's callback has no room for it.
class WinEventWatch {
public:
    struct Heard {
        DWORD Event = 0;
        HWND Window = nullptr;
        LONG Child = 0;
        std::wstring Name;
        unsigned long Order = 0;  // 1 for the first event heard, then counting
    };

    // The events from first to last, at most 32 kinds (EVENT_OBJECT_FOCUS to
    // EVENT_OBJECT_LIVEREGIONCHANGED, say).
    WinEventWatch(DWORD first, DWORD last);
    ~WinEventWatch();
    WinEventWatch(const WinEventWatch&) = delete;
    WinEventWatch& operator=(const WinEventWatch&) = delete;

    // Event 0 until one came.
    const Heard& Last() const { return last_; }
    // The last event of this kind.
    const Heard& Last(DWORD event) const;

private:
    static void CALLBACK Happened(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);

    DWORD first_;
    unsigned long heard_ = 0;
    Heard last_;
    Heard byKind_[32];
    HWINEVENTHOOK hook_ = nullptr;
};
