#pragma once

#include <string>

#include "platform/FocusGrid.h"
#include "platform/Graphics.h"
#include "platform/web/WebEventTarget.h"

class FormEvents;
class WebBackend;

// The form's focus stop on the page (WebFocusStop.js): a grid element over the graphic control
// it stands for, last in the tab order, that reports its keys and focus to the form and tells
// screen readers the focused item as its focused cell.
class WebFocusStop : public WebEventTarget {
public:
    WebFocusStop(WebBackend& backend, FormEvents& form, int formElement, const TRect& bounds, const std::string& name,
                 const FocusGrid& grid);
    ~WebFocusStop() override;
    WebFocusStop(const WebFocusStop&) = delete;
    WebFocusStop& operator=(const WebFocusStop&) = delete;

    void SetItem(const FocusItem& item);
    void HandleEvent(const WebEvent& event) override;

private:
    WebBackend& backend_;
    FormEvents& form_;
    int handle_;
};
