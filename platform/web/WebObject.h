#pragma once

#include "platform/web/WebEvent.h"

class WebBackend;
class WebEventTarget;

// A page object (an element, a timer, an error box) that lives as long as this handle to it. Its
// events go to the target; an object without one has no events the program needs.
class WebObject {
public:
    // parent: the handle of the element to place the new one in, or 0.
    WebObject(WebBackend& backend, WebObjectKind kind, int parent, WebEventTarget* target);
    ~WebObject();
    WebObject(const WebObject&) = delete;
    WebObject& operator=(const WebObject&) = delete;

    int Handle() const { return handle_; }

private:
    WebBackend& backend_;
    int handle_;
    bool listened_;
};
