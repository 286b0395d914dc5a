/*
 * Runs the shared cases of EventCases against the Windows backend: the cases decide what to do and
 * check, and the lambdas here deliver the press or click as native messages. Presses at whole
 * pixels go to the fixture's window, and those between design pixels to a second window of the
 * same form at a larger scale.
 */
#include <cmath>

#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32FormPeer.h"
#include "tests/platform/EventCases.h"
#include "tests/win32/Win32Fixture.h"

namespace {

using EventTest = Win32Fixture;

struct ButtonDown {
    UINT Message;
    WPARAM Keys;
};

ButtonDown DownOf(TMouseButton button) {
    switch (button) {
        case mbRight: return {WM_RBUTTONDOWN, MK_RBUTTON};
        case mbMiddle: return {WM_MBUTTONDOWN, MK_MBUTTON};
        default: return {WM_LBUTTONDOWN, MK_LBUTTON};
    }
}

// A point between design pixels is a whole screen pixel on a screen scaled 2 or 3 times.
double ScaleThatReaches(double x, double y) {
    // Tries the smallest scale first: 10.5 is no whole pixel at 1 but is 21 at 2, while a third of
    // a pixel needs 3.
    for (double scale : {1.0, 2.0, 3.0})
        if (std::abs(x * scale - std::round(x * scale)) < 1e-9 && std::abs(y * scale - std::round(y * scale)) < 1e-9)
            return scale;
    ADD_FAILURE() << "no screen scale puts " << x << ", " << y << " on a screen pixel";
    return 1.0;
}

class MousePressTest : public EventTest, public ::testing::WithParamInterface<EventCases::Press> {};

TEST_P(MousePressTest, GoesToTheTopmostGraphicControlUnderThePixelOfThePointInItsCoordinates) {
    EventCases::CheckPress(GetParam(), Form(), [&](double x, double y, TMouseButton button) {
        const ButtonDown down = DownOf(button);
        const double scale = ScaleThatReaches(x, y);
        // The message carries client pixels of the scaled window, so design point 10.5 at scale 2
        // is sent as 21.
        const LPARAM at = MAKELPARAM(std::lround(x * scale), std::lround(y * scale));
        if (scale == 1.0) {
            SendMessageW(Window(), down.Message, down.Keys, at);
            return;
        }
        // The backend is declared before the window that uses it, so it is destroyed after it.
        // Both last for this one press.
        Win32Backend scaled(scale);
        Win32FormPeer window(scaled, Form());
        SendMessageW(window.Handle(), down.Message, down.Keys, at);
    });
}

INSTANTIATE_TEST_SUITE_P(Presses, MousePressTest, ::testing::ValuesIn(EventCases::Presses()),
                         EventCases::Name<EventCases::Press>);

class HandlerExceptionTest : public EventTest, public ::testing::WithParamInterface<EventCases::Throw> {};

TEST_P(HandlerExceptionTest, IsShownWithItsMessageAndTheProgramGoesOn) {
    const HWND button = WindowOf(*Form().ButtonAct);
    // The click is sent, so the handler has run and thrown by the time the lambda returns.
    EventCases::CheckThrow(GetParam(), Form(), errors_, [&] { SendMessageW(button, BM_CLICK, 0, 0); });
}

INSTANTIATE_TEST_SUITE_P(Throws, HandlerExceptionTest, ::testing::ValuesIn(EventCases::Throws()),
                         EventCases::Name<EventCases::Throw>);

}  // namespace
