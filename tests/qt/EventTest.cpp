/*
 * Sends mouse input to the Qt window and compares the presses and clicks the test form recorded.
 * Some tests simulate the mouse with QTest; the two parameterized ones build press events at
 * fractional positions, one delivering them to the top widget and the other to its native window.
 * Both expect a position to be rounded down to the pixel it lies in, relative to the paint box,
 * and a point outside the box to record no press.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <ostream>

#include "tests/qt/QtFixture.h"

// What only Qt has: double clicks, drags, presses released, scaled screens. The cases every backend
// shares are the backend suite's (tests/backend).
namespace {

// In the form's coordinates, while the recorded presses count from the box's own corner. Tests add
// Left and Top to aim and expect the bare offset back.
constexpr TRect Box = TTestForm::BoxRect;

using EventTest = QtFixture;

// Qt sends a double click event in place of the second press, so that event has to be recorded as
// a press too. Both land at 28, 42 in the window and are expected as 8, 12 in the box.
TEST_F(EventTest, ADoubleClickIsTwoPresses) {
    // Through the window, as the window system delivers it: press, release, double click, release.
    QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 8, Box.Top + 12));
    ASSERT_EQ(Form().Presses.size(), 2u);
    for (const MousePress& press : Form().Presses) {
        EXPECT_EQ(press.X, 8);
        EXPECT_EQ(press.Y, 12);
    }
}

// Press, move and release all stay inside the box, so a move or release wrongly taken for a press
// would raise the count above one.
TEST_F(EventTest, MovingTheMouseWithAButtonDownPressesNothingMore) {
    QWidget* widget = Window();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 1, Box.Top + 1));
    QTest::mouseMove(widget, QPoint(Box.Left + 30, Box.Top + 30));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 30, Box.Top + 30));
    EXPECT_EQ(Form().Presses.size(), 1u);
}

TEST_F(EventTest, AButtonClicksOnReleaseOnly) {
    QWidget* button = WidgetOf(*Form().ButtonAct);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(Form().Clicks, 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(Form().Clicks, 1);
}

// One device pixel at a given scale, used for both axes. An empty Expected means that the form
// must record no press.
struct ScaledPressCase {
    const char* Name;
    double Scale;
    int DevicePixel;  // from the paint box's left and top edge, in device pixels
    std::optional<int> Expected;
};

class ScaledPressTest : public EventTest, public ::testing::WithParamInterface<ScaledPressCase> {};

TEST_P(ScaledPressTest, LandsInThePixelThePointLiesIn) {
    const ScaledPressCase& c = GetParam();
    // Dividing by the scale gives logical pixels: device pixel 7 at scale 2 is 3.5 and lies in
    // pixel 3, and device pixel 5 at 1.5 is 3.33, also in 3. The scale only shapes this number;
    // the window itself is not rescaled.
    const double offset = c.DevicePixel / c.Scale;
    const QPointF at(Box.Left + offset, Box.Top + offset);
    QMouseEvent press(QEvent::MouseButtonPress, at, Window()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the presses can be checked without waiting.
    QApplication::sendEvent(Window(), &press);
    if (!c.Expected) {
        EXPECT_TRUE(Form().Presses.empty());
        return;
    }
    ASSERT_EQ(Form().Presses.size(), 1u);
    EXPECT_EQ(Form().Presses[0].X, *c.Expected);
    EXPECT_EQ(Form().Presses[0].Y, *c.Expected);
}

// The cases sit on both sides of a pixel's edge. One device pixel before the box is -0.5 or about
// -0.67, which cutting toward zero would wrongly place in pixel 0.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledPressTest,
                         ::testing::Values(ScaledPressCase{"TwiceFirstDevicePixel", 2, 0, 0},
                                           ScaledPressCase{"TwiceLastDevicePixelOfPixel3", 2, 7, 3},
                                           ScaledPressCase{"TwiceFirstDevicePixelOfPixel4", 2, 8, 4},
                                           ScaledPressCase{"TwiceOneDevicePixelBeforeTheBox", 2, -1, std::nullopt},
                                           ScaledPressCase{"OneAndAHalfLastDevicePixelOfPixel3", 1.5, 5, 3},
                                           ScaledPressCase{"OneAndAHalfFirstDevicePixelOfPixel4", 1.5, 6, 4},
                                           ScaledPressCase{"OneAndAHalfOneDevicePixelBeforeTheBox", 1.5, -1,
                                                           std::nullopt}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A press as the window system hands it to the window, before Qt passes it on to the widget under
// it: a device pixel over the scale on X11, a fraction of a logical pixel as it came on Wayland.
struct WindowPressCase {
    const char* Name;
    QPointF At;  // from the paint box's top left corner, in logical pixels
    std::optional<QPoint> Expected;
};

void PrintTo(const WindowPressCase& c, std::ostream* os) { *os << c.Name; }

class WindowPressTest : public EventTest, public ::testing::WithParamInterface<WindowPressCase> {};

// The event goes to the window handle, not the widget, so Qt's own step of finding the widget and
// passing the position on is tested as well. The fraction must survive that step.
TEST_P(WindowPressTest, LandsInThePixelThePointLiesIn) {
    const WindowPressCase& c = GetParam();
    const QPointF at = QPointF(Box.Left, Box.Top) + c.At;
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Window()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Window()->windowHandle(), &press);
    if (!c.Expected) {
        EXPECT_TRUE(Form().Presses.empty());
        return;
    }
    // Stops the test here if no press came, since the next line reads the first entry.
    ASSERT_EQ(Form().Presses.size(), 1u);
    EXPECT_EQ(QPoint(Form().Presses[0].X, Form().Presses[0].Y), *c.Expected);
}

// Rounding to the nearest pixel would fail several of these: 3.75 must give 3, and 1 / 1.5, about
// 0.67, must give 0. The box is 100 by 80, so its last quarter pixel, at 99.75 and 79.75, belongs
// to pixel 99, 79. A quarter pixel left of the box, at 19.75 in the window, is outside, though
// rounding would move it in.
INSTANTIATE_TEST_SUITE_P(
    Fractions, WindowPressTest,
    ::testing::Values(WindowPressCase{"TwiceLastDevicePixelOfPixel3", QPointF(7 / 2.0, 7 / 2.0), QPoint(3, 3)},
                      WindowPressCase{"TwiceFirstDevicePixelOfPixel4", QPointF(8 / 2.0, 9 / 2.0), QPoint(4, 4)},
                      WindowPressCase{"OneAndAHalfSecondDevicePixel", QPointF(1 / 1.5, 1 / 1.5), QPoint(0, 0)},
                      WindowPressCase{"OneAndAHalfLastDevicePixelOfPixel3", QPointF(5 / 1.5, 5 / 1.5), QPoint(3, 3)},
                      WindowPressCase{"ThreeQuartersIntoPixel3", QPointF(3.75, 3.75), QPoint(3, 3)},
                      WindowPressCase{"JustBeforePixel4AndOnPixel1", QPointF(3.99, 1), QPoint(3, 1)},
                      WindowPressCase{"JustAfterPixel4", QPointF(4.01, 1), QPoint(4, 1)},
                      WindowPressCase{"HalfwayIntoPixel50", QPointF(50.5, 53.9), QPoint(50, 53)},
                      WindowPressCase{"LastQuarterOfTheLastPixel", QPointF(Box.Width() - 0.25, Box.Height() - 0.25),
                                      QPoint(Box.Width() - 1, Box.Height() - 1)},
                      WindowPressCase{"QuarterPixelBeforeTheBox", QPointF(-0.25, 10), std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
