#pragma once

#include <functional>

#include "platform/Backend.h"
#include "platform/web/WebEventTarget.h"
#include "platform/web/WebObject.h"

// A one-shot browser timer; its tick waits in the event queue like the user's input.
class WebTimerPeer : public TimerPeer, public WebEventTarget {
public:
    WebTimerPeer(WebBackend& backend, std::function<void()> fire);
    void Start(int milliseconds) override;
    void Stop() override;
    void HandleEvent(const WebEvent& event) override;

private:
    std::function<void()> fire_;
    WebObject timer_;
};
