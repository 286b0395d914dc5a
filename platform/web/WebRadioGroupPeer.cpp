/*
 * Puts a radio group's items and chosen index on its page element and hands the user's choices
 * back to the group, which is held by reference and so must outlive the peer.
 */
#include "platform/web/WebRadioGroupPeer.h"

#include "platform/Backend.h"

WebRadioGroupPeer::WebRadioGroupPeer(WebBackend& backend, RadioGroupEvents& group, const ControlPeer& parent)
    : WebCaptionedPeer(backend, WebObjectKind::RadioGroup, parent, this), group_(group) {}

void WebRadioGroupPeer::SetItems(const std::vector<std::string>& items) {
    // Cleared first, so a later call replaces the items instead of adding to them.
    life_radio_clear(Element());
    for (const std::string& item : items) life_radio_add(Element(), item.c_str());
}

void WebRadioGroupPeer::SetItemIndex(int index) { life_radio_index(Element(), index); }

void WebRadioGroupPeer::HandleEvent(const WebEvent& event) {
    if (event.Kind == WebEventKind::Choose) group_.ItemChosen(event.Value);
}
