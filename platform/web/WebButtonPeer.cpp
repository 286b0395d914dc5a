#include "WebButtonPeer.h"

#include "TButton.h"

WebButtonPeer::WebButtonPeer(WebBackend& backend, TButton& button, const ControlPeer& parent)
    : WebPeer(backend, WebObjectKind::Button, &parent), button_(button) {}

void WebButtonPeer::HandleEvent(const WebEvent& event) {
    if (event.Kind == WebEventKind::Click) button_.Click();
}
