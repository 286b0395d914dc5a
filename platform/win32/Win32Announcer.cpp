#include "platform/win32/Win32Announcer.h"

#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property and its Polite value (UIAutomationClient.h), named here so
// as to need no more than the accessibility header.
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long Polite = 1;
// Messages older than these many are gone; a reader has heard them long before.
constexpr std::size_t Kept = 8;

}  // namespace

class Win32Announcer::Message : public Win32Control {
public:
    Message(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, const std::string& text)
        : Win32Control(backend, CreateChild(backend, form, L"Static", SS_LEFT | SS_NOPREFIX)), host_(host) {
        SetText(text);
    }
    Win32ControlHost& Form() override { return host_; }

private:
    Win32ControlHost& host_;
};

Win32Announcer::Win32Announcer(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host)
    : backend_(backend), form_(form), host_(host) {
    // The property service is a COM object; a thread that already has another apartment keeps it.
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32Announcer::~Win32Announcer() {
    said_.clear();
    if (comStarted_) CoUninitialize();
}

void Win32Announcer::Say(const std::string& text) {
    said_.push_back(std::make_unique<Message>(backend_, form_, host_, text));
    if (said_.size() > Kept) said_.pop_front();
    const HWND window = said_.back()->Handle();
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services)))) {
        VARIANT polite;
        polite.vt = VT_I4;
        polite.lVal = Polite;
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
        services->Release();
    }
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
}
