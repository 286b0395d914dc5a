/*
 * Feeds hand-made X events to XcbPresses and asks it for the position of a press at one window and
 * time. Each case starts from a press that would match, then changes one thing or adds later
 * events, and states the position expected, or none. All of them run through one parameterised
 * test with a new filter each, so nothing carries over between cases.
 */
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QByteArray>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/XcbPresses.h"

namespace {

constexpr std::uint8_t XInputOpcode = 131;
constexpr xcb_window_t Window = 0x400007;
constexpr xcb_timestamp_t Time = 123456;

// XInput coordinates are 16.16 fixed point: 7.5 becomes 491520 and 0.25 becomes 16384, so
// fractions of a pixel survive.
xcb_input_fp1616_t Fixed(double value) { return static_cast<xcb_input_fp1616_t>(value * 65536); }

xcb_input_button_press_event_t XInputPress(double x, double y) {
    xcb_input_button_press_event_t event{};
    event.response_type = XCB_GE_GENERIC;
    event.extension = XInputOpcode;
    event.event_type = XCB_INPUT_BUTTON_PRESS;
    event.deviceid = 2;
    event.time = Time;
    event.detail = 1;
    event.event = Window;
    event.event_x = Fixed(x);
    event.event_y = Fixed(y);
    return event;
}

struct PressCase {
    const char* Name;
    std::function<void(XcbPresses&)> Feed;  // what the X connection delivers
    std::optional<QPointF> Expected;        // at the window and time of the press
};

// Prints the name alone, as GoogleTest would otherwise dump the bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.Name; }

void FeedXcb(XcbPresses& presses, const void* event) {
    qintptr result = 0;
    // Qt handles every event itself as well: the filter only watches.
    EXPECT_FALSE(presses.nativeEventFilter("xcb_generic_event_t", const_cast<void*>(event), &result));
}

std::vector<PressCase> Cases() {
    return {
        {"XInputPressInWholeDevicePixels",
         [](XcbPresses& p) {
             const auto e = XInputPress(7, 9);
             FeedXcb(p, &e);
         },
         QPointF(7, 9)},
        {"XInputPressBetweenDevicePixels",
         [](XcbPresses& p) {
             const auto e = XInputPress(7.5, 0.25);
             FeedXcb(p, &e);
         },
         QPointF(7.5, 0.25)},
        {"CorePress",
         [](XcbPresses& p) {
             xcb_button_press_event_t e{};
             // The added top bit marks a sent event, so the type is found only once that bit is
             // masked off.
             e.response_type = XCB_BUTTON_PRESS | 0x80;  // sent by another client
             e.time = Time;
             e.event = Window;
             e.event_x = 799;
             // Core coordinates are signed, and a press can be reported outside the window; -1
             // must not turn into a large positive number.
             e.event_y = -1;
             FeedXcb(p, &e);
         },
         QPointF(799, -1)},
        {"PressOnAnotherWindow",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             e.event = Window + 1;
             FeedXcb(p, &e);
         },
         std::nullopt},
        {"PressAtAnotherTime",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             // One millisecond off is already another press: the time has to match exactly.
             e.time = Time - 1;
             FeedXcb(p, &e);
         },
         std::nullopt},
        {"XInputRelease",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             e.event_type = XCB_INPUT_BUTTON_RELEASE;
             FeedXcb(p, &e);
         },
         std::nullopt},
        {"AnotherExtensionsEvent",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             // Event types are numbered per extension, so the same event_type under another opcode
             // means something else.
             e.extension = XInputOpcode + 1;
             FeedXcb(p, &e);
         },
         std::nullopt},
        {"NotAnXcbEvent",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             qintptr result = 0;
             // The memory holds a press that would match, so only the type name tells the filter
             // to leave it alone.
             EXPECT_FALSE(p.nativeEventFilter("windows_generic_MSG", &e, &result));
         },
         std::nullopt},
        {"EachDeviceReportsThePressThenManyLaterPresses",
         [](XcbPresses& p) {
             auto e = XInputPress(7, 7);
             FeedXcb(p, &e);
             // The same press arrives again from a second device, with the same window, time and
             // position.
             e.deviceid = 4;
             FeedXcb(p, &e);
             // Fifteen newer presses follow, each at its own time. The first must still be found
             // after them, at (7, 7).
             for (int later = 1; later <= 15; ++later) {
                 auto next = XInputPress(later, later);
                 next.time = Time + later;
                 FeedXcb(p, &next);
             }
         },
         QPointF(7, 7)},
    };
}

class XcbPressesTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(XcbPressesTest, FindsThePressAtItsWindowAndTimeInDevicePixels) {
    XcbPresses presses(XInputOpcode);
    GetParam().Feed(presses);
    // Expected is an optional, so a case without a position requires that DevicePosition finds
    // nothing.
    EXPECT_EQ(presses.DevicePosition(Window, Time), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Events, XcbPressesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
