/*
 * Works the form's native controls with window messages and checks that the control objects and
 * their windows agree, whether the user or the program made the change. It also covers the tab
 * order, timers, posted tasks and the error box. SendMessageW returns after the window has handled
 * the message, so those results are checked at once; posted messages and tasks first need
 * ProcessMessages, Run or HandleMessagesUntil. The track bar cases are tables of one action and
 * the position and range expected after it.
 */
#include "tests/win32/Win32Fixture.h"

#include <commctrl.h>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTrackBar.h"

namespace {

using ControlTest = Win32Fixture;

TEST_F(ControlTest, ButtonClickPressesTheButton) {
    SendMessageW(WindowOf(*Form().ButtonAct), BM_CLICK, 0, 0);
    EXPECT_EQ(Form().Clicks, 1);
}

TEST_F(ControlTest, EditTakesTheUsersTyping) {
    Form().EditInGroup->SetText("12");
    // The native edit must hold "12" before the key arrives, or the typed 3 would not land behind
    // it.
    Application->ShowPendingChanges(true);
    const HWND edit = WindowOf(*Form().EditInGroup);
    // An empty selection from 2 to 2 puts the caret after "12", so the character is added and
    // replaces nothing.
    SendMessageW(edit, EM_SETSEL, 2, 2);
    SendMessageW(edit, WM_CHAR, L'3', 0);
    EXPECT_EQ(Form().EditInGroup->Text(), "123");
}

TEST_F(ControlTest, RadioButtonClickChoosesItsItemAndTheProgramsChoiceChecksIt) {
    const HWND group = WindowOf(*Form().RadioGroupPick);
    SendMessageW(ChildWithText(group, L"Three"), BM_CLICK, 0, 0);
    // Items count from 0, so the third one, "Three", is 2.
    EXPECT_EQ(Form().RadioGroupPick->ItemIndex(), 2);
    // Now the other way round: the program chooses, and the native buttons must follow, including
    // the one that loses its check.
    Form().RadioGroupPick->SetItemIndex(1);
    EXPECT_EQ(SendMessageW(ChildWithText(group, L"Two"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(ChildWithText(group, L"Three"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

struct KeyCase {
    const char* Name;
    WPARAM Key;
    int Position;
};

class TrackBarKeyTest : public Win32Fixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TrackBarKeyTest, MovesTheThumbAndTellsTheBar) {
    // Starting in the middle leaves room on both sides, so a move is not hidden by an end of the
    // range.
    Form().TrackBarSpeed->SetPosition(100);
    const HWND bar = WindowOf(*Form().TrackBarSpeed);
    SendMessageW(bar, WM_KEYDOWN, GetParam().Key, 0);
    SendMessageW(bar, WM_KEYUP, GetParam().Key, 0);
    EXPECT_EQ(Form().TrackBarSpeed->Position(), GetParam().Position);
}

// Positions after one key press from 100: an arrow moves by 1, a page key by 2, and Home and End
// go to the ends, 0 and 200.
INSTANTIATE_TEST_SUITE_P(Keys, TrackBarKeyTest,
                         ::testing::Values(KeyCase{"LineLeft", VK_LEFT, 99}, KeyCase{"LineRight", VK_RIGHT, 101},
                                           KeyCase{"PageUp", VK_PRIOR, 98}, KeyCase{"PageDown", VK_NEXT, 102},
                                           KeyCase{"Home", VK_HOME, 0}, KeyCase{"End", VK_END, 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

void Press(HWND window, WPARAM key) {
    SendMessageW(window, WM_KEYDOWN, key, 0);
    SendMessageW(window, WM_KEYUP, key, 0);
}

// The test window's speed bar runs from 0 to 200 and starts at 200; the user's moves are the
// bar's own keys and clicks.
struct RangeCase {
    const char* Name;
    // Gets both the control and its window, so a case can act as the program, as the user or as
    // one after the other.
    std::function<void(TTrackBar&, HWND)> Act;
    int Position;
    // The defaults are the design's range; a case names its own only when it calls SetRange.
    int Min = 0;
    int Max = 200;
};

class TrackBarRangeTest : public Win32Fixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TrackBarRangeTest, KeepsThePositionInsideTheRangeOnTheScreenToo) {
    TTrackBar& speed = *Form().TrackBarSpeed;
    const HWND bar = WindowOf(speed);
    GetParam().Act(speed, bar);
    EXPECT_EQ(speed.Position(), GetParam().Position);
    // The control's own number could be right while the native bar stands elsewhere, so the window
    // is asked separately for its position and range.
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), GetParam().Position) << "the window shows another position";
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMIN, 0, 0), GetParam().Min);
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMAX, 0, 0), GetParam().Max);
}

// Without a SetPosition first, a case starts from the design's 200: SetRange(10, 20) then has to
// pull the position down to 20.
INSTANTIATE_TEST_SUITE_P(
    Setters, TrackBarRangeTest,
    ::testing::Values(RangeCase{"SetPositionAboveMax", [](TTrackBar& speed, HWND) { speed.SetPosition(250); }, 200},
                      RangeCase{"RangeBelowThePosition", [](TTrackBar& speed, HWND) { speed.SetRange(10, 20); }, 20, 10,
                                20},
                      RangeCase{"RangeAboveThePosition",
                                [](TTrackBar& speed, HWND) {
                                    // From 200 the new range would clamp to its maximum; starting
                                    // at 0 makes it clamp upwards, to 10.
                                    speed.SetPosition(0);
                                    speed.SetRange(10, 20);
                                },
                                10, 10, 20},
                      RangeCase{"EndKeyInANarrowedRange",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(10, 20);
                                    // 15 lies strictly inside 10 to 20, so End has a real move to
                                    // make, to the new maximum and not to the old 200.
                                    speed.SetPosition(15);
                                    Press(bar, VK_END);
                                },
                                20, 10, 20},
                      RangeCase{"HomeKeyInANarrowedRange",
                                [](TTrackBar& speed, HWND bar) {
                                    // The narrowing already brings the position from 200 to 20,
                                    // and Home then takes it to 10.
                                    speed.SetRange(10, 20);
                                    Press(bar, VK_HOME);
                                },
                                10, 10, 20},
                      RangeCase{"LeftKeyInARangeOfOne",
                                [](TTrackBar& speed, HWND bar) {
                                    // With minimum and maximum equal there is one valid position,
                                    // so the key must leave it at 200.
                                    speed.SetRange(200, 200);
                                    Press(bar, VK_LEFT);
                                },
                                200, 200, 200},
                      RangeCase{"ClickOnTheTrackInARangeOfOne",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(200, 200);
                                    RECT client;
                                    GetClientRect(bar, &client);
                                    // Mouse messages carry client coordinates: 2 pixels from the
                                    // left edge, at half the height.
                                    const LPARAM left = MAKELPARAM(2, client.bottom / 2);
                                    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, left);
                                    // The release ends the press, so the bar does not go on
                                    // tracking the mouse.
                                    SendMessageW(bar, WM_LBUTTONUP, 0, left);
                                },
                                200, 200, 200},
                      RangeCase{"NewThumbLength",
                                [](TTrackBar& speed, HWND) {
                                    speed.SetPosition(50);
                                    // Only the length of the thumb changes; the position 50 and
                                    // the range 0 to 200 must come through untouched.
                                    speed.SetThumbLength(speed.ThumbLength() * 2);
                                },
                                50},
                      RangeCase{"NewThumbLengthInARangeOfOne",
                                [](TTrackBar& speed, HWND) {
                                    speed.SetRange(200, 200);
                                    speed.SetThumbLength(speed.ThumbLength() * 2);
                                },
                                200, 200, 200}),
    [](const auto& info) { return std::string(info.param.Name); });

// Under Wine the first move of the thumb after a new length could leave a sliver of it behind, the
// wider the more the length changed.
TEST_F(ControlTest, TrackBarThumbOfANewLengthLeavesNothingBehindWhenItMoves) {
    TTrackBar& speed = *Form().TrackBarSpeed;
    const HWND bar = WindowOf(speed);
    // The old thumb has to be on the screen before the length changes, or there would be nothing
    // that could stay behind.
    PaintWaiting(bar);
    speed.SetThumbLength(speed.ThumbLength() * 2);
    PaintWaiting(bar);
    // The move goes from 200 to the other end, so the thumb's old place is well apart from its new
    // one.
    speed.SetPosition(speed.Min());
    PaintWaiting(bar);
    RECT client;
    GetClientRect(bar, &client);
    const TRect whole{0, 0, client.right, client.bottom};
    const auto moved = ShownPixels(bar, whole);
    // A null rectangle marks the whole client area, so the next paint draws the full bar. That
    // drawing is the reference for the pixels kept in moved, which came from the move's own
    // repaint.
    InvalidateRect(bar, nullptr, FALSE);
    PaintWaiting(bar);
    EXPECT_EQ(ShownPixels(bar, whole), moved) << "the bar shows more than a fresh drawing of it";
}

// Design: the group (tab order 0) with the radio group, the edit and the track bar, then the button.
TEST_F(ControlTest, TabKeyFollowsTheDesignsTabOrder) {
    const HWND radio = ChildWithText(WindowOf(*Form().RadioGroupPick), L"One");
    // The first radio button stands at the end again to prove that the order wraps round after the
    // button.
    const std::vector<HWND> expected{radio, WindowOf(*Form().EditInGroup), WindowOf(*Form().TrackBarSpeed),
                                     WindowOf(*Form().ButtonAct), radio};
    // With no control to start from, the call gives the first tab stop; each later call starts
    // from the one found last, until five are collected.
    std::vector<HWND> visited{GetNextDlgTabItem(Window(), nullptr, FALSE)};
    while (visited.size() < expected.size()) visited.push_back(GetNextDlgTabItem(Window(), visited.back(), FALSE));
    EXPECT_EQ(visited, expected);
}

class TimerTest : public Win32Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(TimerTest, NeverFiresBeforeItsInterval) {
    // Taken before the timer is enabled, so the measured time covers at least the whole wait. Only
    // the lower bound is checked; a late tick passes.
    const auto start = std::chrono::steady_clock::now();
    Form().TimerTick->SetInterval(GetParam());
    Form().TimerTick->SetEnabled(true);
    // Stops the test when no tick came, since the time measured below would then say nothing about
    // the timer.
    ASSERT_TRUE(HandleMessagesUntil([&] { return Form().Ticks > 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerTest, ::testing::Values(1, 9, 16, 35, 100));

TEST_F(ControlTest, ProcessMessagesRunsPostedTasksAndWaitingMessages) {
    bool ran = false;
    // One piece of work goes through the backend's task queue and one through the window's message
    // queue; a single ProcessMessages call must serve both.
    Application->PlatformBackend().Post([&] { ran = true; });
    PostMessageW(WindowOf(*Form().ButtonAct), BM_CLICK, 0, 0);
    Application->ProcessMessages();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Form().Clicks, 1);
}

// As a posted event does on the other backends, a task posted while messages are handled waits for
// the next time: a task that posts itself again runs once per call, and the call returns.
TEST_F(ControlTest, ATaskThatPostsItselfAgainRunsOncePerProcessMessages) {
    int runs = 0;
    bool repost = true;
    // Captures itself by reference, so it can post a new copy of itself. Those copies refer to
    // runs, repost and again, which must outlive the last one.
    std::function<void()> again = [&] {
        ++runs;
        if (repost) Application->PlatformBackend().Post(again);
    };
    Application->PlatformBackend().Post(again);
    for (int call = 1; call <= 3; ++call) {
        Application->ProcessMessages();
        // Exactly one run per call: 1, 2, then 3. A task posted during a call and run in the same
        // call would push the count ahead.
        EXPECT_EQ(runs, call);
    }
    // The idle loop runs it too, once per turn.
    const int before = runs;
    // Quit is posted as a task because Run() has to be going already when it takes effect; it
    // waits behind the copy left by the third call.
    Application->PlatformBackend().Post([] { Application->PlatformBackend().Quit(); });
    Application->PlatformBackend().Run();
    // At least one more run is asked for and no exact number, since the count of turns before Quit
    // is not fixed here.
    EXPECT_GT(runs, before);
    // The copy still waiting runs once more and posts nothing.
    repost = false;
    const int last = runs;
    // The waiting copy must run before the test returns, because it refers to this function's
    // local variables.
    ASSERT_TRUE(HandleMessagesUntil([&] { return runs == last + 1; }));
}

// A run calls ProcessMessages every few microseconds and the queue is not looked at on every call;
// a message that arrives meanwhile must still be handled within a few milliseconds.
TEST_F(ControlTest, AMessagePostedBetweenBackToBackCallsIsHandled) {
    // Whatever showing the window left waiting goes first, so the queue is then seen empty.
    ASSERT_TRUE(HandleMessagesUntil([] { return GetQueueStatus(QS_ALLPOSTMESSAGE | QS_INPUT) == 0; }));
    // Lets a call meet the empty queue first, so that the click below arrives after that look.
    Application->ProcessMessages();
    PostMessageW(WindowOf(*Form().ButtonAct), BM_CLICK, 0, 0);
    // Bounds the loop, so a click that is never handled fails the check below and does not hang
    // the suite.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (Form().Clicks == 0 && std::chrono::steady_clock::now() < deadline) Application->ProcessMessages();
    EXPECT_EQ(Form().Clicks, 1);
}

TEST_F(ControlTest, ErrorBoxShowsTheTitleAndMessage) {
    std::atomic<bool> found = false;
    std::wstring text;
    // ShowError does not return until the box is closed, so a second thread has to find it and
    // press OK.
    std::thread user([&] {
        // Up to 500 tries with 10 ms between them give the box about five seconds to appear.
        for (int tries = 0; tries < 500 && !found; ++tries) {
            if (const HWND box = FindWindowW(L"#32770", L"Test title")) {
                text = [&] {
                    const HWND message = ChildWithText(box, L"Something went wrong");
                    return message != nullptr ? std::wstring(L"Something went wrong") : std::wstring();
                }();
                found = true;
                // Posted and not sent, so this thread does not wait for the box to handle it.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            ::Sleep(10);
        }
    });
    Application->PlatformBackend().ShowError("Test title", "Something went wrong");
    // text is a plain string written by the other thread; it is read only after this join.
    user.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(text, L"Something went wrong");
}

}  // namespace
