#pragma once

#include "platform/web/WebPeer.h"

class ButtonEvents;

// A <button>; its clicks go to the button.
class WebButtonPeer : public WebCaptionedPeer<CaptionedPeer>, public WebEventTarget {
public:
    WebButtonPeer(WebBackend& backend, ButtonEvents& button, const ControlPeer& parent);
    void HandleEvent(const WebEvent& event) override;

private:
    ButtonEvents& button_;
};
