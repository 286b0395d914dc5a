#pragma once

#include "platform/web/WebPeer.h"

// A read-only <input>: the program writes its boxes and the user reads them.
class WebEditPeer : public WebChildPeer<EditPeer> {
public:
    WebEditPeer(WebBackend& backend, const ControlPeer& parent);
    void SetText(const std::string& text) override;
};
