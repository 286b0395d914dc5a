#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/win32/Win32Control.h"

// A standard control as a child window of its parent's peer, for any of the child peer interfaces.
// Standard controls name themselves by their captions for screen readers; a name the design gives
// takes the caption's place.
template <class Interface>
class Win32ControlPeer : public Interface, public AccessiblePeer, public Win32Control {
public:
    Win32ControlPeer(Win32Backend& backend, ControlPeer& parent, const wchar_t* windowClass, DWORD style,
                     DWORD extendedStyle = 0)
        : Win32Control(backend, CreateChild(backend, parent, windowClass, style, extendedStyle)),
          form_(FormOf(parent)) {}

    Win32ControlHost& Form() override { return form_; }
    void SetBounds(const TRect& bounds) override { Place(bounds); }
    void SetVisible(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }
    void SetFont(const TFont& font) override { ApplyFont(font); }
    void SetColor(TColor colour) override { ApplyColour(colour); }
    void SetAccessibleName(const std::string& name) override { ApplyAccessibleName(name); }

private:
    Win32ControlHost& form_;
};
