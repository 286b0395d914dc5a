/*
 * Hooks this process's WinEvents and records the wanted kinds, each with its object's name at that
 * moment; the callback finds its watch through a shared pointer.
 */
#include "tests/win32/WinEventWatch.h"

#include <oleacc.h>

#include <algorithm>

namespace {
WinEventWatch* watching = nullptr;
}  // namespace

WinEventWatch::WinEventWatch(std::initializer_list<DWORD> kinds) : kinds_(kinds) {
    watching = this;
    // The hook takes a range, so Happened drops unwanted kinds lying between the lowest and
    // highest. The list must not be empty.
    const auto [first, last] = std::minmax_element(kinds_.begin(), kinds_.end());
    hook_ = SetWinEventHook(*first, *last, nullptr, Happened, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

WinEventWatch::~WinEventWatch() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    // A later watch may have taken the pointer over.
    if (watching == this) watching = nullptr;
}

void CALLBACK WinEventWatch::Happened(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (watching == nullptr ||
        std::find(watching->kinds_.begin(), watching->kinds_.end(), event) == watching->kinds_.end())
        return;
    Heard heard{event, window, child, {}};
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    // An event whose object can't be had is still recorded, with an empty name.
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self) ==
        S_OK) {
        BSTR name = nullptr;
        if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
            heard.Name = name;
            SysFreeString(name);
        }
        accessible->Release();
    }
    watching->heard_.push_back(heard);
}
