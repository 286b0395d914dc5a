#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>

#include "platform/win32/Win32Control.h"

class ControlPeer;

// The form's messages for screen readers, told without moving the focus: a static text of no size
// whose text is the message, marked a polite live region (the live setting that Windows maps to UI
// Automation), which raises EVENT_OBJECT_LIVEREGIONCHANGED with each message. Screen readers that
// follow Active Accessibility or UI Automation read the object's name at that event.
class Win32Announcer : public Win32Control {
public:
    Win32Announcer(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host);
    ~Win32Announcer() override;

    Win32ControlHost& Form() override { return host_; }
    void Say(const std::string& text);

private:
    Win32ControlHost& host_;
    bool comStarted_ = false;
};
