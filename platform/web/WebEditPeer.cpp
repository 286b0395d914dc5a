#include "platform/web/WebEditPeer.h"

WebEditPeer::WebEditPeer(WebBackend& backend, const ControlPeer& parent)
    : WebChildPeer(backend, WebObjectKind::Edit, parent) {}

void WebEditPeer::SetText(const std::string& text) { life_edit_text(Element(), text.c_str()); }
