#include <optional>
#include <stdexcept>

#include "FormFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
constexpr TRect LabelBox = TTestForm::LabelRect;

class EventTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        Form().TimerTick->SetEnabled(false);
        Form().Show();
        Application->OnException = [this](const Exception& error) { errors_.push_back(error.Message()); };
    }
    std::vector<std::string> errors_;
};

struct PressCase {
    const char* Name;
    double X, Y;  // in the window, fractional where a scaled screen puts the point between pixels
    TMouseButton Button;
    std::optional<MousePress> Expected;  // Sender is ignored
};

class MousePressTest : public EventTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MousePressTest, GoesToTheTopmostGraphicControlUnderThePixelOfThePointInItsCoordinates) {
    const PressCase& c = GetParam();
    if (std::string(c.Name) == "OnAVisibleLabel") Form().LabelOver->SetVisible(true);
    Form().MouseDown(c.Button, 0, c.X, c.Y);
    if (!c.Expected) {
        EXPECT_TRUE(Form().Presses.empty());
        return;
    }
    ASSERT_EQ(Form().Presses.size(), 1u);
    const MousePress& press = Form().Presses.front();
    EXPECT_EQ(press.Sender, Form().PaintBoxFront);
    EXPECT_EQ(press.Button, c.Expected->Button);
    EXPECT_EQ(press.X, c.Expected->X);
    EXPECT_EQ(press.Y, c.Expected->Y);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, MousePressTest,
    ::testing::Values(
        PressCase{"TopLeftPixel", Box.Left, Box.Top, mbLeft, MousePress{nullptr, mbLeft, 0, 0}},
        PressCase{"BottomRightPixel", Box.Right - 1, Box.Bottom - 1, mbLeft, MousePress{nullptr, mbLeft, 99, 79}},
        PressCase{"RightButton", Box.Left + 7, Box.Top + 9, mbRight, MousePress{nullptr, mbRight, 7, 9}},
        PressCase{"MiddleButton", Box.Left + 4, Box.Top, mbMiddle, MousePress{nullptr, mbMiddle, 4, 0}},
        PressCase{"LastHalfOfAPixel", Box.Left + 3.5, Box.Top + 3.5, mbLeft, MousePress{nullptr, mbLeft, 3, 3}},
        PressCase{"LastThirdOfAPixel", Box.Left + 7 + 2.0 / 3, Box.Top + 1.0 / 3, mbLeft,
                  MousePress{nullptr, mbLeft, 7, 0}},
        PressCase{"LastHalfOfTheLastPixel", Box.Right - 0.5, Box.Bottom - 0.5, mbLeft,
                  MousePress{nullptr, mbLeft, 99, 79}},
        PressCase{"HalfAPixelLeftOfTheBox", Box.Left - 0.5, Box.Top + 1, mbLeft, std::nullopt},
        PressCase{"HalfAPixelAboveTheBox", Box.Left + 1, Box.Top - 0.5, mbLeft, std::nullopt},
        PressCase{"UnderAHiddenLabel", LabelBox.Left + 2, LabelBox.Top + 2, mbLeft,
                  MousePress{nullptr, mbLeft, LabelBox.Left + 2 - Box.Left, LabelBox.Top + 2 - Box.Top}},
        PressCase{"OnAVisibleLabel", LabelBox.Left + 2, LabelBox.Top + 2, mbLeft, std::nullopt},
        PressCase{"LeftOfTheBox", Box.Left - 1, Box.Top, mbLeft, std::nullopt},
        PressCase{"BelowTheBox", Box.Left, Box.Bottom, mbLeft, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ThrowCase {
    const char* Name;
    std::function<void()> Throw;
    std::string Message;
    std::string Logged;  // what standard error must show, if anything
};

class HandlerExceptionTest : public EventTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HandlerExceptionTest, IsShownWithItsMessageAndTheProgramGoesOn) {
    Form().ClickAction = GetParam().Throw;
    ::testing::internal::CaptureStderr();
    Form().ButtonAct->Click();
    const std::string logged = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_.front(), GetParam().Message);
    if (GetParam().Logged.empty())
        EXPECT_EQ(logged, "");
    else
        EXPECT_NE(logged.find(GetParam().Logged), std::string::npos) << logged;

    Form().ClickAction = nullptr;
    Form().ButtonAct->Click();
    EXPECT_EQ(Form().Clicks, 2);
    EXPECT_EQ(errors_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, HandlerExceptionTest,
    ::testing::Values(ThrowCase{"PlatformException", [] { throw Exception("Out of cells"); }, "Out of cells", ""},
                      ThrowCase{"EmptyPlatformException", [] { throw Exception(""); }, "", ""},
                      ThrowCase{"StandardException", [] { throw std::runtime_error("grid lost"); }, "", "grid lost"},
                      ThrowCase{"NotAnException", [] { throw 42; }, "", "unknown"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EventTest, WithoutAHandlerOfItsOwnTheErrorBoxShowsTheError) {
    Application->OnException = nullptr;
    Application->Title = "Life test";
    Form().ClickAction = [] { throw Exception("Grid too small"); };
    Form().ButtonAct->Click();
    ASSERT_EQ(TestBackend::Instance().Errors.size(), 1u);
    EXPECT_EQ(TestBackend::Instance().Errors[0].Title, "Life test");
    EXPECT_EQ(TestBackend::Instance().Errors[0].Message, "Grid too small");
}

TEST_F(EventTest, ATimerThatFiresEarlyWaitsOutTheRestOfItsInterval) {
    TTimer& timer = *Form().TimerTick;
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    TestBackend::Timer* system = TestBackend::Instance().Timers.back();
    ASSERT_EQ(system->Interval, 60000);
    TestBackend::Instance().Time += std::chrono::milliseconds(1500);
    system->Fire();
    EXPECT_EQ(Form().Ticks, 0);
    EXPECT_EQ(system->Interval, 58500) << "the rest of the interval";
}

TEST_F(EventTest, ATimerFiresOnceItsIntervalHasPassedAndStartsTheNext) {
    TTimer& timer = *Form().TimerTick;
    timer.SetInterval(1);
    timer.SetEnabled(true);
    TestBackend::Timer* system = TestBackend::Instance().Timers.back();
    TestBackend::Instance().Time += std::chrono::milliseconds(2);
    system->Fire();
    EXPECT_EQ(Form().Ticks, 1);
    EXPECT_EQ(system->Interval, 1);
    TestBackend::Instance().Time += std::chrono::microseconds(500);
    system->Fire();
    EXPECT_EQ(Form().Ticks, 1) << "the next interval started at the tick";
    timer.SetEnabled(false);
    EXPECT_EQ(system->Interval, -1);
}

TEST_F(EventTest, ClosingTheMainFormEndsRun) {
    TestBackend::Instance().Post([&] { Form().Close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Form().Showing()) << "the main form stays until the program ends";
}

TEST_F(EventTest, TheTabOrderFollowsTheDesignIntoGroupsAndOut) {
    const std::vector<ControlPeer*> expected = {Form().RadioGroupPick->Peer(), Form().EditInGroup->Peer(),
                                                Form().TrackBarSpeed->Peer(), Form().ButtonAct->Peer()};
    EXPECT_EQ(Form().TabChain(), expected);
}

TEST_F(EventTest, ARadioGroupSelectsOneItemOrNone) {
    TRadioGroup& group = *Form().RadioGroupPick;
    EXPECT_EQ(group.ItemIndex(), 0);
    group.SetItemIndex(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.ItemChosen(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    group.SetItemIndex(3);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST_F(EventTest, ATrackBarKeepsItsPositionInItsRange) {
    TTrackBar& bar = *Form().TrackBarSpeed;
    EXPECT_EQ(bar.Position(), 200);
    EXPECT_EQ(bar.ThumbLength(), 10);
    bar.SetPosition(100);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetPosition(250);
    EXPECT_EQ(bar.Position(), 200);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetRange(10, 20);
    EXPECT_EQ(bar.Position(), 10);
}

}  // namespace
