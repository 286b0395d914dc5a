#pragma once

#include "platform/web/WebEvent.h"

// A page object's counterpart in the program, which the backend hands the object's events.
class WebEventTarget {
public:
    virtual ~WebEventTarget() = default;
    virtual void HandleEvent(const WebEvent& event) = 0;
};
