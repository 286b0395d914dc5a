#pragma once

#include "platform/web/WebPeer.h"

class RadioGroupEvents;

// A <fieldset> of radio inputs; the user's choice goes to the group.
class WebRadioGroupPeer : public WebCaptionedPeer<RadioGroupPeer>, public WebEventTarget {
public:
    WebRadioGroupPeer(WebBackend& backend, RadioGroupEvents& group, const ControlPeer& parent);
    void SetItems(const std::vector<std::string>& items) override;
    void SetItemIndex(int index) override;
    void HandleEvent(const WebEvent& event) override;

private:
    RadioGroupEvents& group_;
};
