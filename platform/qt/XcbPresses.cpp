/*
 * Notes the window, time and device position of mouse presses as they pass from the X connection
 * to Qt. The filter returns false on every path, so Qt still handles each event. Core and XInput
 * presses go through Remember into one ring, which DevicePosition later searches by window and
 * time.
 */
#include "platform/qt/XcbPresses.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QGuiApplication>

namespace {

// The low 16 bits are the fraction: 0x00018000 is 98304, and 98304 / 65536 gives 1.5.
double FromFixed1616(xcb_input_fp1616_t value) { return value / 65536.0; }

}  // namespace

std::unique_ptr<XcbPresses> XcbPresses::ForApplication() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection, &xcb_input_id);
    // Without XInput Qt reads the core events, whose whole device pixels still beat rounded ones.
    const std::uint8_t opcode = xinput != nullptr && xinput->present ? xinput->major_opcode : 0;
    return std::make_unique<XcbPresses>(opcode);
}

bool XcbPresses::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that a client sent with SendEvent; without it the type
    // compares equal either way.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_BUTTON_PRESS) {
        const auto* press = static_cast<const xcb_button_press_event_t*>(message);
        Remember({press->event, press->time, QPointF(press->event_x, press->event_y)});
        return false;
    }
    if (type != XCB_GE_GENERIC || xinputOpcode_ == 0) return false;
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
    // Each extension numbers its generic events for itself, so event_type means a button press
    // only once the opcode matches.
    if (generic->extension != xinputOpcode_ || generic->event_type != XCB_INPUT_BUTTON_PRESS) return false;
    const auto* press = static_cast<const xcb_input_button_press_event_t*>(message);
    Remember({press->event, press->time, QPointF(FromFixed1616(press->event_x), FromFixed1616(press->event_y))});
    return false;
}

void XcbPresses::Remember(const Press& press) {
    // The X server reports a press once for each device it concerns, all at the same time.
    const std::optional<Press>& last = recent_[(next_ + recent_.size() - 1) % recent_.size()];
    // While next_ is 0 the newest entry is slot 15, still empty before the first press.
    if (last && last->Window == press.Window && last->Time == press.Time) return;
    recent_[next_] = press;
    next_ = (next_ + 1) % recent_.size();
}

std::optional<QPointF> XcbPresses::DevicePosition(WId window, quint64 time) const {
    // A press is gone once 16 newer ones have been recorded, and the search then gives nullopt.
    for (const std::optional<Press>& press : recent_)
        if (press && press->Window == window && press->Time == time) return press->At;
    return std::nullopt;
}
