#pragma once

#include "platform/win32/WindowsApi.h"

#include <initializer_list>
#include <string>
#include <vector>

// The WinEvents of these kinds in this process, in turn, each with the window and child id it came
// with and the name read back through the event's object at once, as a screen reader reads it.
// One watch at a time: the hook's callback has no room for it.
class WinEventWatch {
public:
    struct Heard {
        DWORD Event = 0;
        HWND Window = nullptr;
        LONG Child = 0;
        std::wstring Name;
    };

    explicit WinEventWatch(std::initializer_list<DWORD> kinds);
    ~WinEventWatch();
    WinEventWatch(const WinEventWatch&) = delete;
    WinEventWatch& operator=(const WinEventWatch&) = delete;

    const std::vector<Heard>& Events() const { return heard_; }

private:
    static void CALLBACK Happened(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);

    std::vector<DWORD> kinds_;
    std::vector<Heard> heard_;
    HWINEVENTHOOK hook_ = nullptr;
};
