#pragma once

#include "platform/web/WebPeer.h"

class TButton;

// A <button>; its clicks go to the button.
class WebButtonPeer : public WebCaptionedPeer<CaptionedPeer>, public WebEventTarget {
public:
    WebButtonPeer(WebBackend& backend, TButton& button, const ControlPeer& parent);
    void HandleEvent(const WebEvent& event) override;

private:
    TButton& button_;
};
