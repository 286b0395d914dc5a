/*
 * Wraps a page timer whose Tick events call the given function.
 */
#include "platform/web/WebTimerPeer.h"

#include "platform/web/WebPage.h"

// fire_ is declared before timer_, so it is ready before the timer is registered and outlives it.
WebTimerPeer::WebTimerPeer(WebBackend& backend, std::function<void()> fire)
    : fire_(std::move(fire)), timer_(backend, WebObjectKind::Timer, 0, this) {}

void WebTimerPeer::Start(int milliseconds) { life_timer_start(timer_.Handle(), milliseconds); }

void WebTimerPeer::Stop() { life_timer_stop(timer_.Handle()); }

void WebTimerPeer::HandleEvent(const WebEvent& event) {
    if (event.Kind == WebEventKind::Tick) fire_();
}
