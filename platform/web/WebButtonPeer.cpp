/*
 * Passes the clicks of a page button on to the program's ButtonEvents and ignores other kinds of
 * event.
 */
#include "platform/web/WebButtonPeer.h"

#include "platform/Backend.h"

WebButtonPeer::WebButtonPeer(WebBackend& backend, ButtonEvents& button, const ControlPeer& parent)
    : WebCaptionedPeer(backend, WebObjectKind::Button, parent, this), button_(button) {}

void WebButtonPeer::HandleEvent(const WebEvent& event) {
    if (event.Kind == WebEventKind::Click) button_.Click();
}
