/*
 * Drives a form through a test backend and checks what its handlers, timers and owners make of the
 * events. The EventTest fixture shows the form with its timer off and collects the errors of
 * handlers in a list. Time passes when a test adds to the backend's Time, and a timer fires when
 * the test calls Fire, so no test has to wait. The FormOwnerTest cases do without the fixture and
 * build their own forms.
 */
#include <chrono>

#include "tests/platform/EventCases.h"
#include "tests/platform/FormFixture.h"

namespace {

class EventTest : public FormFixture {
protected:
    // The base goes first, as it creates the form and clears OnException, which would undo a
    // handler set earlier. The handler captures this fixture, and the base's TearDown removes it
    // again before the fixture is gone.
    void SetUp() override {
        FormFixture::SetUp();
        Form().TimerTick->SetEnabled(false);
        Form().Show();
        Application->OnException = [this](const Exception& error) { errors_.push_back(error.Message()); };
    }
    std::vector<std::string> errors_;
};

class MousePressTest : public EventTest, public ::testing::WithParamInterface<EventCases::Press> {};

// Hands the point straight to the form, with no shift keys held, so the form itself has to find
// the pixel and the control.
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

// With OnException empty the error goes to the backend, with the application's title as the title
// of the box. TearDown clears the recorded errors, which keeps the count of 1 valid for the next
// test.
TEST_F(EventTest, WithoutAHandlerOfItsOwnTheErrorBoxShowsTheError) {
    Application->OnException = nullptr;
    Application->Title = "Life test";
    Form().ClickAction = [] { throw Exception("Grid too small"); };
    Form().ButtonAct->Click();
    ASSERT_EQ(TestBackend::Instance().Errors.size(), 1u);
    EXPECT_EQ(TestBackend::Instance().Errors[0].Title, "Life test");
    EXPECT_EQ(TestBackend::Instance().Errors[0].Message, "Grid too small");
}

// The system timer fires 1500 ms into an interval of 60000 ms. The form's timer must not tick
// then, and asks the system for the remaining 60000 - 1500 = 58500 ms.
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

// The tick comes 2 ms after the start, 1 ms late. Another 0.5 ms must not bring a second one:
// counted from the tick the next is due at 3 ms, while counted from the missed due time it would
// have been due at 2 ms. Disabling the timer shows as an interval of -1.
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
    // The close is posted so that it happens while Run is handling messages, not before Run
    // starts.
    TestBackend::Instance().Post([&] { Form().Close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Form().Showing()) << "the main form stays until the program ends";
}

// The application here is another than the program's, so that what reaches the program's instead
// shows: the backend that makes the peers and keeps the time, and the handlers' errors and close.
TEST(FormOwnerTest, AFormAndItsControlsWorkThroughTheApplicationAmongTheFormsOwners) {
    TApplication other;
    std::vector<std::string> errors;
    other.OnException = [&](const Exception& error) { errors.push_back(error.Message()); };
    // The program's application must stay out of this test, so an error that reaches it counts as
    // a failure.
    Application->OnException = [](const Exception& error) {
        ADD_FAILURE() << "the program's application got the error " << error.Message();
    };
    TTestForm* form = nullptr;
    other.CreateForm(form);
    auto& backend = static_cast<TestBackend&>(other.PlatformBackend());
    // Were both applications to share one backend, the comparisons below would prove nothing.
    ASSERT_NE(&backend, &TestBackend::Instance());
    EXPECT_EQ(&form->PlatformBackend(), &backend);
    // Earlier tests may have left texts in the program's backend, so the check below compares with
    // this count and not with zero.
    const std::size_t programTexts = TestBackend::Instance().ShownTexts.size();

    form->Show();
    form->EditInGroup->SetText("9");
    other.ProcessMessages();
    ASSERT_EQ(backend.ShownTexts.size(), 1u);
    EXPECT_EQ(backend.ShownTexts[0].Text, "9");
    EXPECT_EQ(TestBackend::Instance().ShownTexts.size(), programTexts);

    form->TimerTick->SetInterval(5);
    form->TimerTick->SetEnabled(true);
    ASSERT_EQ(backend.Timers.size(), 1u);
    // Moves the clock of this backend alone. Exactly the interval is enough for a tick: 5 ms of 5
    // ms.
    backend.Time += std::chrono::milliseconds(5);
    backend.Timers.back()->Fire();
    EXPECT_EQ(form->Ticks, 1) << "the timer reads the clock of its form's backend";

    form->ClickAction = [] { throw Exception("Grid too small"); };
    form->ButtonAct->Click();
    EXPECT_EQ(errors, std::vector<std::string>{"Grid too small"});

    EXPECT_FALSE(form->CloseRequested()) << "the main form of its application";
    EXPECT_TRUE(other.Terminated());
    EXPECT_FALSE(Application->Terminated());
    // The form goes while everything it may use still exists. Locals are destroyed in reverse
    // order, so the error list would otherwise be gone before the application whose handler writes
    // to it.
    other.DestroyForms();
    Application->OnException = nullptr;
}

// A form needs an application somewhere above it. The inner form finds it by way of the outer form
// that owns it, while a form with no owner throws on construction.
TEST(FormOwnerTest, AFormFindsTheApplicationAmongItsOwnersOrIsRefused) {
    EXPECT_THROW(TForm form(nullptr), Exception);
    TForm outer(Application);
    TForm inner(&outer);
    EXPECT_EQ(&inner.PlatformBackend(), &Application->PlatformBackend());
}

// Compares the peers by address. The edit box inside the group comes between the radio group
// before it and the track bar after it, so the order enters a group where the group stands.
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
    // Index 2 was accepted above and 3 is not: an index past the last item clears the selection
    // instead of keeping the old one or moving to the nearest.
    group.SetItemIndex(3);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

}  // namespace
