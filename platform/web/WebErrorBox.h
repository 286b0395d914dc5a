#pragma once

#include <string>

#include "platform/web/WebEventTarget.h"
#include "platform/web/WebObject.h"

// The standard error box as a modal <dialog>: the error icon, the title and the message, open
// from construction until the user closes it.
class WebErrorBox : public WebEventTarget {
public:
    WebErrorBox(WebBackend& backend, const std::string& title, const std::string& message);
    bool Open() const { return open_; }
    void HandleEvent(const WebEvent& event) override;

private:
    bool open_ = true;
    WebObject dialog_;
};
