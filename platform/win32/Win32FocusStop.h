#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>

#include "platform/Graphics.h"
#include "platform/win32/Win32Control.h"

class ControlPeer;
class TForm;

// The form's focus stop as a child window over the focused cell, last in the z-order and so in
// the dialog keys' tab order. Its window region is empty, so the form shows the picture under it,
// and it lets mouse presses through to the form. Screen readers find the focused cell as its name (Active Accessibility), which
// changes with EVENT_OBJECT_NAMECHANGE; Windows itself raises EVENT_OBJECT_FOCUS as it gets the focus.
class Win32FocusStop : public Win32Control {
public:
    Win32FocusStop(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, TForm& control,
                   const std::string& name);

    Win32ControlHost& Form() override { return host_; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // A key message for this window before it is dispatched; true when the stop took it.
    bool TakeKey(const MSG& message);
    void SetItem(const TRect& bounds, const std::string& text);

private:
    Win32ControlHost& host_;
    TForm& form_;
    std::string text_;
};
