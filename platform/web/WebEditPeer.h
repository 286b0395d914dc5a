#pragma once

#include "platform/web/WebPeer.h"

class EditEvents;

// An <input type=text>: the program writes its text, and what the user types goes to the edit box.
class WebEditPeer : public WebChildPeer<EditPeer>, public WebEventTarget {
public:
    WebEditPeer(WebBackend& backend, EditEvents& edit, const ControlPeer& parent);
    void SetText(const std::string& text) override;
    void HandleEvent(const WebEvent& event) override;

private:
    // The text the box shows now.
    std::string Shown() const;

    EditEvents& edit_;
};
