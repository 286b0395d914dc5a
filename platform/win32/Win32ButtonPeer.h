#pragma once

#include <memory>

#include "platform/win32/Win32ControlPeer.h"

class ButtonEvents;

// A standard push button; its clicks press the shared button.
class Win32ButtonPeer : public Win32ControlPeer<CaptionedPeer> {
public:
    Win32ButtonPeer(Win32Backend& backend, ButtonEvents& button, ControlPeer& parent);
    void SetCaption(const std::string& caption) override { SetText(caption); }

protected:
    void Notified(UINT message, WPARAM wParam) override;

private:
    ButtonEvents& button_;
    // For a click that runs after the message that brought it, when this peer may be gone.
    std::shared_ptr<Win32ButtonPeer*> self_ = std::make_shared<Win32ButtonPeer*>(this);
};
