#include "platform/win32/Win32Announcer.h"

#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property and its Polite value (UIAutomationClient.h), named here so
// as to need no more than the accessibility header.
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long Polite = 1;

}  // namespace

Win32Announcer::Win32Announcer(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host)
    : Win32Control(backend, CreateChild(backend, form, L"Static", SS_LEFT | SS_NOPREFIX)), host_(host) {
    // The property service is a COM object; a thread that already has another apartment keeps it.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services)))) {
        VARIANT polite;
        polite.vt = VT_I4;
        polite.lVal = Polite;
        services->SetHwndProp(Handle(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
        services->Release();
    }
}

Win32Announcer::~Win32Announcer() {
    if (comStarted_) CoUninitialize();
}

void Win32Announcer::Say(const std::string& text) {
    SetText(text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Handle(), OBJID_CLIENT, CHILDID_SELF);
}
