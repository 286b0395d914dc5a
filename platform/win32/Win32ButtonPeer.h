#pragma once

#include "Win32ControlPeer.h"

class TButton;

// A standard push button; its clicks press the shared button.
class Win32ButtonPeer : public Win32ControlPeer<ControlPeer> {
public:
    Win32ButtonPeer(Win32Backend& backend, TButton& button, ControlPeer& parent);

protected:
    void Notified(UINT message, WPARAM wParam) override;

private:
    TButton& button_;
};
