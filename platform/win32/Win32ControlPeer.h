#pragma once

#include <string>

#include "Backend.h"
#include "Win32Window.h"

// A standard control as a child window of its parent's peer, for any of the peer interfaces.
template <class Interface>
class Win32ControlPeer : public Interface, public Win32Window {
public:
    Win32ControlPeer(Win32Backend& backend, ControlPeer& parent, const wchar_t* windowClass, DWORD style,
                     DWORD extendedStyle = 0)
        : Win32Window(backend, CreateChild(backend, parent, windowClass, style, extendedStyle)),
          form_(FormOf(parent)) {}

    Win32ControlHost& Form() override { return form_; }
    void SetBounds(const TRect& bounds) override { Place(bounds); }
    void SetVisible(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }
    void SetCaption(const std::string& caption) override { SetText(caption); }
    void SetFont(const TFont& font) override { ApplyFont(font); }
    void SetColor(TColor colour) override { ApplyColour(colour); }
    // Standard controls name themselves by their captions; there is no other name to give them here.
    void SetAccessibleName(const std::string&) override {}

private:
    Win32ControlHost& form_;
};
