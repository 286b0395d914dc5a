#pragma once

#include "platform/win32/Win32ControlPeer.h"

// A standard group frame with its caption. It shows the picture through: it paints the part of
// the form's picture under it (its background and the graphic controls inside it) before its
// frame, and it passes its children's notifications on to their peers.
class Win32GroupBoxPeer : public Win32ControlPeer<CaptionedPeer> {
public:
    Win32GroupBoxPeer(Win32Backend& backend, ControlPeer& parent);
    void SetCaption(const std::string& caption) override { SetText(caption); }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HBRUSH Colours(UINT message, HDC dc) override;
};
