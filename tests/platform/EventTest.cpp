#include <chrono>

#include "tests/platform/EventCases.h"
#include "tests/platform/FormFixture.h"

namespace {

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

class MousePressTest : public EventTest, public ::testing::WithParamInterface<EventCases::Press> {};

TEST_P(MousePressTest, GoesToTheTopmostGraphicControlUnderThePixelOfThePointInItsCoordinates) {
    EventCases::CheckPress(GetParam(), Form(),
                           [&](double x, double y, TMouseButton button) { Form().MouseDown(button, 0, x, y); });
}

INSTANTIATE_TEST_SUITE_P(Presses, MousePressTest, ::testing::ValuesIn(EventCases::Presses()),
                         EventCases::Name<EventCases::Press>);

class HandlerExceptionTest : public EventTest, public ::testing::WithParamInterface<EventCases::Throw> {};

TEST_P(HandlerExceptionTest, IsShownWithItsMessageAndTheProgramGoesOn) {
    EventCases::CheckThrow(GetParam(), Form(), errors_, [&] { Form().ButtonAct->Click(); });
}

INSTANTIATE_TEST_SUITE_P(Throws, HandlerExceptionTest, ::testing::ValuesIn(EventCases::Throws()),
                         EventCases::Name<EventCases::Throw>);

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

}  // namespace
