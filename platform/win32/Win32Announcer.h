#pragma once

#include "platform/win32/WindowsApi.h"

#include <deque>
#include <memory>
#include <string>

#include "platform/win32/Win32Control.h"

class ControlPeer;

// The form's messages for screen readers, told without moving the focus. Each message is a static
// text of no size of its own, marked a polite live region (the live setting that Windows maps to
// UI Automation), which raises EVENT_OBJECT_LIVEREGIONCHANGED as it comes; screen readers that
// follow Active Accessibility or UI Automation read the object's name at that event. A window for
// each message, since a reader reads the name only when the event reaches it, by when a window
// shared with a later message would say the later one. The last few stay.
class Win32Announcer {
public:
    Win32Announcer(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host);
    ~Win32Announcer();
    Win32Announcer(const Win32Announcer&) = delete;
    Win32Announcer& operator=(const Win32Announcer&) = delete;

    void Say(const std::string& text);

private:
    class Message;

    Win32Backend& backend_;
    ControlPeer& form_;
    Win32ControlHost& host_;
    std::deque<std::unique_ptr<Message>> said_;
    bool comStarted_ = false;
};
