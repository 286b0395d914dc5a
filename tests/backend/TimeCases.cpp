/*
 * Checks the platform's timers, clock, posted tasks, blocking wait and message loop. Elapsed times
 * are measured with the standard steady clock, independently of the platform's own clock. Timers,
 * tasks and queued clicks take effect only while messages are handled, so each test sets them up
 * first and then pumps, with HandleMessagesUntil, ProcessMessages or Run. Several callbacks
 * capture locals by reference, so they have to be finished or disabled before their test returns.
 */
#include <chrono>
#include <functional>

#include "tests/backend/BackendCase.h"

namespace {

// The parameter is the timer's interval in milliseconds.
class TimerCase : public BackendCase, public ::testing::WithParamInterface<int> {};

TEST_P(TimerCase, NeverFiresBeforeItsInterval) {
    LIFE_UNLESS_DRIVEN(Duty::Timers);
    TTimer& timer = *Form().TimerTick;
    timer.SetInterval(GetParam());
    // Negative means not fired yet; only the first tick is kept.
    std::chrono::steady_clock::duration firstTick{-1};
    // Taken before the timer is enabled, so the measured time is never shorter than the real one
    // and a punctual timer cannot fail.
    const auto start = std::chrono::steady_clock::now();
    timer.SetOnTimer([&](TObject*) {
        if (firstTick.count() < 0) firstTick = std::chrono::steady_clock::now() - start;
    });
    timer.SetEnabled(true);
    // The limit grows with the interval: a timer of 1000 ms gets 6000 ms to fire.
    ASSERT_TRUE(HandleMessagesUntil([&] { return firstTick.count() >= 0; }, GetParam() + 5000));
    timer.SetEnabled(false);
    EXPECT_GE(firstTick, std::chrono::milliseconds(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerCase, ::testing::Values(1, 9, 16, 35, 100, 1000));

using TimeCase = BackendCase;

TEST_F(TimeCase, AnEnabledTimerFiresAgainAndAgainUntilItIsDisabled) {
    LIFE_UNLESS_DRIVEN(Duty::Timers);
    Form().TimerTick->SetEnabled(true);
    EXPECT_TRUE(HandleMessagesUntil([&] { return Form().Ticks >= 3; }));
    Form().TimerTick->SetEnabled(false);
    const int ticks = Form().Ticks;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    // The predicate is only a clock, so messages are handled for the full 50 ms and a late tick
    // would be counted.
    HandleMessagesUntil([&] { return std::chrono::steady_clock::now() >= until; });
    EXPECT_EQ(Form().Ticks, ticks);
}

TEST_F(TimeCase, TheClockNeverGoesBack) {
    LIFE_UNLESS_DRIVEN(Duty::Timers);
    auto last = Platform().Now();
    for (int look = 0; look < 1000; ++look) {
        const auto now = Platform().Now();
        // Equal readings are allowed, since two looks may fall within one step of the clock.
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST_F(TimeCase, ProcessMessagesRunsPostedTasksAndTheInputWaiting) {
    LIFE_UNLESS_DRIVEN(Duty::PostedTasks);
    bool ran = false;
    Platform().Post([&] { ran = true; });
    // Queued, not delivered: neither the task nor the click may take effect before messages are
    // handled.
    Driver().QueueClick(*Form().ButtonAct);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(HandleMessagesUntil([&] { return ran && Form().Clicks == 1; }));
}

// A task posted while posted tasks run waits for the next round: a task that posts itself again
// runs once per ProcessMessages, and the call returns.
TEST_F(TimeCase, ATaskThatPostsItselfAgainRunsOncePerProcessMessages) {
    LIFE_UNLESS_DRIVEN(Duty::PostedTasks);
    int runs = 0;
    bool repost = true;
    // The lambda refers to the variable that holds it, so that variable must live until the last
    // posted run is over.
    std::function<void()> again = [&] {
        ++runs;
        if (repost) Platform().Post(again);
    };
    Platform().Post(again);
    for (int call = 1; call <= 3; ++call) {
        Application->ProcessMessages();
        EXPECT_EQ(runs, call);
    }
    // Run's own loop runs it too, once a round, and Quit ends it.
    const int before = runs;
    // One run of the task is still waiting from the third call and was posted earlier, so it runs
    // before Quit and the count passes 3.
    Platform().Post([] { Platform().Quit(); });
    Platform().Run();
    EXPECT_GT(runs, before);
    // Each run so far has posted another, so exactly one is left. It runs without posting again,
    // which empties the queue before the locals go.
    repost = false;
    const int last = runs;
    ASSERT_TRUE(HandleMessagesUntil([&] { return runs == last + 1; }));
}

TEST_F(TimeCase, TasksRunInTheOrderPosted) {
    LIFE_UNLESS_DRIVEN(Duty::PostedTasks);
    std::vector<int> order;
    // The number is captured by value; by reference all five tasks would share a loop variable
    // that is gone when they run.
    for (int task = 0; task < 5; ++task) Platform().Post([&order, task] { order.push_back(task); });
    EXPECT_TRUE(HandleMessagesUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(TimeCase, TheRunLoopsWaitTakesItsTimeAndHandlesNoInputMeanwhile) {
    LIFE_UNLESS_DRIVEN(Duty::Wait);
    // The click is waiting before the pause begins, so a Wait that handled input would raise
    // Clicks. The last check shows that it was only delayed, not lost.
    Driver().QueueClick(*Form().ButtonAct);
    const auto start = std::chrono::steady_clock::now();
    Platform().Wait(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_EQ(Form().Clicks, 0);
    EXPECT_TRUE(HandleMessagesUntil([&] { return Form().Clicks == 1; }));
}

// Drawn just after a frame, the drawing is not due before the next one; the loop going idle shows
// it all the same, before the timer ends the loop.
TEST_F(TimeCase, ALoopAboutToWaitFirstShowsWhatWasDrawn) {
    LIFE_UNLESS_DRIVEN(Duty::GoingIdle);
    constexpr TRect Box = TTestForm::BoxRect;
    constexpr TColor Red = RGB(255, 0, 0);
    TColor shown = clBlack;
    TTimer& timer = *Form().TimerTick;
    timer.SetInterval(100);
    timer.SetOnTimer([&](TObject*) {
        // Disabled first, so the handler runs once and cannot overwrite the pixel it read.
        timer.SetEnabled(false);
        shown = Driver().ShownPixel(Box.Left + 3, Box.Top + 4);
        Platform().Quit();
    });
    Application->ShowPendingChanges(true);
    // No ShowPendingChanges follows this drawing, so only the loop itself can bring it to the
    // screen.
    Form().PaintBoxFront->Canvas()->SetPixel(3, 4, Red);
    timer.SetEnabled(true);
    Platform().Run();
    EXPECT_EQ(shown, Red);
}

}  // namespace
