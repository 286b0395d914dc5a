#include "platform/web/WebEditPeer.h"

#include "platform/Backend.h"

WebEditPeer::WebEditPeer(WebBackend& backend, EditEvents& edit, const ControlPeer& parent)
    : WebChildPeer(backend, WebObjectKind::Edit, parent, this), edit_(edit) {}

void WebEditPeer::SetText(const std::string& text) { life_edit_text(Element(), text.c_str()); }

void WebEditPeer::HandleEvent(const WebEvent& event) {
    // The box's text when the program takes the event: a text the program wrote since the user
    // typed has replaced the typing, as it does on the desktop.
    if (event.Kind == WebEventKind::Edited) edit_.TextEdited(Shown());
}

std::string WebEditPeer::Shown() const {
    std::string text(64, '\0');
    int length = life_edit_value(Element(), text.data(), static_cast<int>(text.size()));
    if (length >= static_cast<int>(text.size())) {
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        length = life_edit_value(Element(), text.data(), static_cast<int>(text.size()));
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}
