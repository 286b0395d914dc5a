/*
 * Ties one page element to the form for this object's lifetime: the constructor creates the
 * element, registers for its events and places it, and the destructor undoes that. Items go out to
 * the page through SetItem, while keys and focus changes come back through HandleEvent to the
 * form.
 */
#include "platform/web/WebFocusStop.h"

#include "platform/Backend.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPage.h"

WebFocusStop::WebFocusStop(WebBackend& backend, FormEvents& form, int formElement, const TRect& bounds,
                           const std::string& name, const FocusGrid& grid)
    : backend_(backend), form_(form), handle_(life_focus_stop_create(formElement)) {
    backend_.Listen(handle_, *this);
    life_focus_stop_place(handle_, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), name.c_str(), grid.Columns,
                          grid.Rows, grid.Hint.c_str());
}

WebFocusStop::~WebFocusStop() {
    // Forgotten first, so that events still queued for this handle find no target rather than a
    // destroyed object.
    backend_.Forget(handle_);
    life_focus_stop_destroy(handle_);
}

void WebFocusStop::SetItem(const FocusItem& item) {
    const TRect& bounds = item.Bounds;
    life_focus_stop_item(handle_, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), item.Text.c_str(),
                         item.Column, item.Row);
}

void WebFocusStop::HandleEvent(const WebEvent& event) {
    switch (event.Kind) {
        case WebEventKind::FocusStopKey: {
            TShiftState shift = 0;
            // Flags of 0x500 give ssShift and ssCtrl together; other bits are not passed on.
            if (event.Flags & 0x100) shift |= ssShift;
            if (event.Flags & 0x400) shift |= ssCtrl;
            form_.FocusStopKeyDown(event.Value, shift);
            break;
        }
        case WebEventKind::FocusStopEntered: form_.FocusStopEntered(); break;
        case WebEventKind::FocusStopLeft: form_.FocusStopLeft(); break;
        default: break;
    }
}
