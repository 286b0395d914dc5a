#include "tests/win32/WinEventWatch.h"

#include <oleacc.h>

namespace {
WinEventWatch* watching = nullptr;
}  // namespace

WinEventWatch::WinEventWatch(DWORD first, DWORD last) : first_(first) {
    watching = this;
    hook_ = SetWinEventHook(first, last, nullptr, Happened, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

WinEventWatch::~WinEventWatch() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    if (watching == this) watching = nullptr;
}

const WinEventWatch::Heard& WinEventWatch::Last(DWORD event) const {
    static const Heard none;
    return event >= first_ && event - first_ < 32 ? byKind_[event - first_] : none;
}

void CALLBACK WinEventWatch::Happened(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                      DWORD) {
    if (watching == nullptr || event < watching->first_ || event - watching->first_ >= 32) return;
    Heard heard{event, window, child, {}, ++watching->heard_};
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self) ==
        S_OK) {
        BSTR name = nullptr;
        if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
            heard.Name = name;
            SysFreeString(name);
        }
        accessible->Release();
    }
    watching->last_ = heard;
    watching->byKind_[event - watching->first_] = heard;
}
