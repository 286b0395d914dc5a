/*
 * Holds the tables of presses and of throwing handlers, and the checks that run one entry of them.
 * The caller passes in how an event is delivered, so the checks depend on the form's records and
 * the collected errors and not on the route an event took. Both checks count events from zero and
 * therefore need a form that has had no presses or clicks yet.
 */
#include "tests/platform/EventCases.h"

#include <stdexcept>

namespace {
constexpr TRect Box = TTestForm::BoxRect;
constexpr TRect LabelBox = TTestForm::LabelRect;

// The sender stays null because CheckPress compares the real one with the front paint box itself.
MousePress At(TMouseButton button, int x, int y) { return {nullptr, button, x, y}; }
}  // namespace

std::vector<EventCases::Press> EventCases::Presses() {
    return {
        {"TopLeftPixel", Box.Left, Box.Top, mbLeft, false, At(mbLeft, 0, 0)},
        {"BottomRightPixel", Box.Right - 1, Box.Bottom - 1, mbLeft, false, At(mbLeft, 99, 79)},
        {"RightButton", Box.Left + 7, Box.Top + 9, mbRight, false, At(mbRight, 7, 9)},
        {"MiddleButton", Box.Left + 4, Box.Top, mbMiddle, false, At(mbMiddle, 4, 0)},
        {"LastHalfOfAPixel", Box.Left + 3.5, Box.Top + 3.5, mbLeft, false, At(mbLeft, 3, 3)},
        {"LastThirdOfAPixel", Box.Left + 7 + 2.0 / 3, Box.Top + 1.0 / 3, mbLeft, false, At(mbLeft, 7, 0)},
        {"LastHalfOfTheLastPixel", Box.Right - 0.5, Box.Bottom - 0.5, mbLeft, false, At(mbLeft, 99, 79)},
        {"HalfAPixelLeftOfTheBox", Box.Left - 0.5, Box.Top + 1, mbLeft, false, std::nullopt},
        {"HalfAPixelAboveTheBox", Box.Left + 1, Box.Top - 0.5, mbLeft, false, std::nullopt},
        {"UnderAHiddenLabel", LabelBox.Left + 2, LabelBox.Top + 2, mbLeft, false,
         At(mbLeft, LabelBox.Left + 2 - Box.Left, LabelBox.Top + 2 - Box.Top)},
        {"OnAVisibleLabel", LabelBox.Left + 2, LabelBox.Top + 2, mbLeft, true, std::nullopt},
        {"LeftOfTheBox", Box.Left - 1, Box.Top, mbLeft, false, std::nullopt},
        {"BelowTheBox", Box.Left, Box.Bottom, mbLeft, false, std::nullopt},
    };
}

// An Exception hands its message to the error handler and logs nothing, even when the message is
// empty. Anything else reaches the handler with an empty message, and its text, or "unknown" for a
// thrown int, goes to standard error.
std::vector<EventCases::Throw> EventCases::Throws() {
    return {
        {"PlatformException", [] { throw Exception("Out of cells"); }, "Out of cells", ""},
        {"EmptyPlatformException", [] { throw Exception(""); }, "", ""},
        {"StandardException", [] { throw std::runtime_error("grid lost"); }, "", "grid lost"},
        {"NotAnException", [] { throw 42; }, "", "unknown"},
    };
}

void EventCases::CheckPress(const Press& c, TTestForm& form, const DeliverPress& deliver) {
    if (c.LabelShown) form.LabelOver->SetVisible(true);
    deliver(c.X, c.Y, c.Button);
    if (!c.Expected) {
        EXPECT_TRUE(form.Presses.empty());
        return;
    }
    // Stops here if nothing arrived, since front() on an empty vector is undefined.
    ASSERT_EQ(form.Presses.size(), 1u);
    const MousePress& press = form.Presses.front();
    EXPECT_EQ(press.Sender, form.PaintBoxFront);
    EXPECT_EQ(press.Button, c.Expected->Button);
    EXPECT_EQ(press.X, c.Expected->X);
    EXPECT_EQ(press.Y, c.Expected->Y);
}

// The errors are taken by reference to the list that the caller's handler fills, so entries added
// during a click are seen here.
void EventCases::CheckThrow(const Throw& c, TTestForm& form, const std::vector<std::string>& errors,
                            const std::function<void()>& clickButton) {
    form.ClickAction = c.Action;
    ::testing::internal::CaptureStderr();
    clickButton();
    const std::string logged = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), c.Message);
    if (c.Logged.empty())
        EXPECT_EQ(logged, "");
    else
        EXPECT_NE(logged.find(c.Logged), std::string::npos) << logged;

    // A second click without an action must work as usual. The count of 2 includes the click that
    // threw, and the list of errors must not have grown.
    form.ClickAction = nullptr;
    clickButton();
    EXPECT_EQ(form.Clicks, 2);
    EXPECT_EQ(errors.size(), 1u);
}
