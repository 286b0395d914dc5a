#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "tests/platform/EventCases.h"
#include "tests/qt/QtFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;

using EventTest = QtFixture;

Qt::MouseButton QtButton(TMouseButton button) {
    switch (button) {
        case mbRight: return Qt::RightButton;
        case mbMiddle: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

class MousePressTest : public EventTest, public ::testing::WithParamInterface<EventCases::Press> {};

TEST_P(MousePressTest, GoesToTheTopmostGraphicControlUnderThePointInItsCoordinates) {
    EventCases::CheckPress(GetParam(), Form(), [&](double x, double y, TMouseButton button) {
        const QPointF at(x, y);
        if (at == at.toPoint()) {
            QTest::mouseClick(Window(), QtButton(button), Qt::NoModifier, at.toPoint());
            return;
        }
        // QTest takes whole pixels only; a scaled screen reports points between them.
        QMouseEvent press(QEvent::MouseButtonPress, at, Window()->mapToGlobal(at), QtButton(button), QtButton(button),
                          Qt::NoModifier);
        QApplication::sendEvent(Window(), &press);
    });
}

INSTANTIATE_TEST_SUITE_P(Presses, MousePressTest, ::testing::ValuesIn(EventCases::Presses()),
                         EventCases::Name<EventCases::Press>);

TEST_F(EventTest, ADoubleClickIsTwoPresses) {
    // Through the window, as the window system delivers it: press, release, double click, release.
    QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 8, Box.Top + 12));
    ASSERT_EQ(Form().Presses.size(), 2u);
    for (const MousePress& press : Form().Presses) {
        EXPECT_EQ(press.X, 8);
        EXPECT_EQ(press.Y, 12);
    }
}

TEST_F(EventTest, MovingTheMouseWithAButtonDownPressesNothingMore) {
    QWidget* widget = Window();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 1, Box.Top + 1));
    QTest::mouseMove(widget, QPoint(Box.Left + 30, Box.Top + 30));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(Box.Left + 30, Box.Top + 30));
    EXPECT_EQ(Form().Presses.size(), 1u);
}

class HandlerExceptionTest : public EventTest, public ::testing::WithParamInterface<EventCases::Throw> {};

TEST_P(HandlerExceptionTest, IsShownWithItsMessageAndTheProgramGoesOn) {
    QWidget* button = WidgetOf(*Form().ButtonAct);
    EventCases::CheckThrow(GetParam(), Form(), errors_, [&] { QTest::mouseClick(button, Qt::LeftButton); });
}

INSTANTIATE_TEST_SUITE_P(Throws, HandlerExceptionTest, ::testing::ValuesIn(EventCases::Throws()),
                         EventCases::Name<EventCases::Throw>);

TEST_F(EventTest, AButtonClicksOnReleaseOnly) {
    QWidget* button = WidgetOf(*Form().ButtonAct);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(Form().Clicks, 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(Form().Clicks, 1);
}

TEST_F(EventTest, AnEnabledTimerFiresRepeatedlyWhileMessagesAreHandled) {
    Form().TimerTick->SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form().Ticks >= 3; }, 5000));
    Form().TimerTick->SetEnabled(false);
    const int ticks = Form().Ticks;
    Application->ProcessMessages();
    EXPECT_EQ(Form().Ticks, ticks);
}

TEST_F(EventTest, ClosingTheMainFormEndsRun) {
    QTimer::singleShot(0, [&] { Form().Close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(EventTest, TheTabKeyFollowsTheTabOrderIntoGroupsAndOut) {
    const auto radios = WidgetOf(*Form().RadioGroupPick)->findChildren<QAbstractButton*>();
    const std::vector<QWidget*> expected = {radios[0],
                                            radios[1],
                                            radios[2],
                                            WidgetOf(*Form().EditInGroup),
                                            WidgetOf(*Form().TrackBarSpeed),
                                            WidgetOf(*Form().ButtonAct)};
    std::vector<QWidget*> chain;
    for (QWidget* w = expected.front(); chain.size() < expected.size(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    EXPECT_EQ(chain, expected);
}

TEST_F(EventTest, ARadioGroupSelectsOneItemAtATime) {
    TRadioGroup& group = *Form().RadioGroupPick;
    EXPECT_EQ(group.ItemIndex(), 0);
    group.SetItemIndex(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    auto buttons = WidgetOf(group)->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 3);
    QTest::mouseClick(buttons[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, buttons[1]->height() / 2));
    EXPECT_EQ(group.ItemIndex(), 1);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST_F(EventTest, MovingTheSliderWithTheKeysMovesTheTrackBar) {
    TTrackBar& bar = *Form().TrackBarSpeed;
    bar.SetPosition(100);
    QTest::keyClick(WidgetOf(bar), Qt::Key_Right);
    EXPECT_EQ(bar.Position(), 101);
    QTest::keyClick(WidgetOf(bar), Qt::Key_Home);
    EXPECT_EQ(bar.Position(), 0);
}

TEST_F(EventTest, TypingIntoAnEditBoxChangesItsText) {
    TEdit& edit = *Form().EditInGroup;
    edit.SetText("12");
    // A text the program writes reaches the edit box with the next display frame.
    Application->ShowPendingChanges(true);
    QTest::keyClicks(WidgetOf(edit), "3");
    EXPECT_EQ(edit.Text(), "123");
}

struct ScaledPressCase {
    const char* Name;
    double Scale;
    int DevicePixel;  // from the paint box's left and top edge, in device pixels
    std::optional<int> Expected;
};

class ScaledPressTest : public EventTest, public ::testing::WithParamInterface<ScaledPressCase> {};

TEST_P(ScaledPressTest, LandsInThePixelThePointLiesIn) {
    const ScaledPressCase& c = GetParam();
    const double offset = c.DevicePixel / c.Scale;
    const QPointF at(Box.Left + offset, Box.Top + offset);
    QMouseEvent press(QEvent::MouseButtonPress, at, Window()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Window(), &press);
    if (!c.Expected) {
        EXPECT_TRUE(Form().Presses.empty());
        return;
    }
    ASSERT_EQ(Form().Presses.size(), 1u);
    EXPECT_EQ(Form().Presses[0].X, *c.Expected);
    EXPECT_EQ(Form().Presses[0].Y, *c.Expected);
}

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

class TimerIntervalTest : public EventTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimerIntervalTest, NeverFiresBeforeItsInterval) {
    TTimer& timer = *Form().TimerTick;
    timer.SetInterval(GetParam());
    QElapsedTimer clock;
    qint64 firstTick = -1;
    timer.SetOnTimer([&](TObject*) {
        if (firstTick < 0) firstTick = clock.nsecsElapsed();
    });
    clock.start();
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTick >= 0; }, GetParam() + 5000));
    timer.SetEnabled(false);
    EXPECT_GE(firstTick, qint64{GetParam()} * 1000000);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerIntervalTest, ::testing::Values(1, 20, 100, 1000));

TEST_F(EventTest, TheErrorBoxShowsTheMessageTitledWithTheApplicationTitle) {
    Application->Title = "Life test";
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    poll.start(10);
    Application->ShowException(Exception("Grid too small"));
    EXPECT_EQ(title, "Life test");
    EXPECT_EQ(text, "Grid too small");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
