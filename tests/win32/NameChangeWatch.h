#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>

// The name EVENT_OBJECT_NAMECHANGE reported last in this process, read back through the event's
// object as a screen reader does. One watch at a time: the hook's callback has no room for it.
class NameChangeWatch {
public:
    NameChangeWatch();
    ~NameChangeWatch();
    NameChangeWatch(const NameChangeWatch&) = delete;
    NameChangeWatch& operator=(const NameChangeWatch&) = delete;

    // Empty until a name changed.
    const std::wstring& LastName() const { return last_; }

private:
    static void CALLBACK NameChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD);

    std::wstring last_;
    HWINEVENTHOOK hook_ = nullptr;
};
