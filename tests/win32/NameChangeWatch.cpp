/*
 * Hooks the name-change event for this process, asks the object behind an event for its name and
 * stores it through lastName in the live watch.
 */
#include "tests/win32/NameChangeWatch.h"

#include <oleacc.h>

namespace {
std::wstring* lastName = nullptr;
}  // namespace

NameChangeWatch::NameChangeWatch() {
    lastName = &last_;
    // Out of context, the callback arrives through this thread's message loop, so a name shows up
    // only once messages are handled.
    hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, NameChanged,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

NameChangeWatch::~NameChangeWatch() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    if (lastName == &last_) lastName = nullptr;
}

void CALLBACK NameChangeWatch::NameChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (lastName == nullptr) return;
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self) !=
        S_OK)
        return;
    BSTR name = nullptr;
    if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
        *lastName = name;
        SysFreeString(name);
    }
    accessible->Release();
}
