#include "tests/win32/Win32Fixture.h"

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/TButton.h"
#include "platform/TTrackBar.h"

// What only the Windows controls show; the cases every backend shares are the backend suite's
// (tests/backend).
namespace {

using ControlTest = Win32Fixture;

// The range rule is the backend suite's (tests/backend/TrackBarCases.cpp); these add a click on
// the track, which only the Windows bar takes as a move.
void Press(HWND window, WPARAM key) {
    SendMessageW(window, WM_KEYDOWN, key, 0);
    SendMessageW(window, WM_KEYUP, key, 0);
}

// The test window's speed bar runs from 0 to 200 and starts at 200; the user's moves are the
// bar's own keys and clicks.
struct RangeCase {
    const char* Name;
    std::function<void(TTrackBar&, HWND)> Act;
    int Position;
    int Min = 0;
    int Max = 200;
};

class TrackBarRangeTest : public Win32Fixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TrackBarRangeTest, KeepsThePositionInsideTheRangeOnTheScreenToo) {
    TTrackBar& speed = *Form().TrackBarSpeed;
    const HWND bar = WindowOf(speed);
    GetParam().Act(speed, bar);
    EXPECT_EQ(speed.Position(), GetParam().Position);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), GetParam().Position) << "the window shows another position";
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMIN, 0, 0), GetParam().Min);
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMAX, 0, 0), GetParam().Max);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TrackBarRangeTest,
    ::testing::Values(RangeCase{"SetPositionAboveMax", [](TTrackBar& speed, HWND) { speed.SetPosition(250); }, 200},
                      RangeCase{"RangeBelowThePosition", [](TTrackBar& speed, HWND) { speed.SetRange(10, 20); }, 20, 10,
                                20},
                      RangeCase{"RangeAboveThePosition",
                                [](TTrackBar& speed, HWND) {
                                    speed.SetPosition(0);
                                    speed.SetRange(10, 20);
                                },
                                10, 10, 20},
                      RangeCase{"EndKeyInANarrowedRange",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(10, 20);
                                    speed.SetPosition(15);
                                    Press(bar, VK_END);
                                },
                                20, 10, 20},
                      RangeCase{"HomeKeyInANarrowedRange",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(10, 20);
                                    Press(bar, VK_HOME);
                                },
                                10, 10, 20},
                      RangeCase{"LeftKeyInARangeOfOne",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(200, 200);
                                    Press(bar, VK_LEFT);
                                },
                                200, 200, 200},
                      RangeCase{"ClickOnTheTrackInARangeOfOne",
                                [](TTrackBar& speed, HWND bar) {
                                    speed.SetRange(200, 200);
                                    RECT client;
                                    GetClientRect(bar, &client);
                                    const LPARAM left = MAKELPARAM(2, client.bottom / 2);
                                    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, left);
                                    SendMessageW(bar, WM_LBUTTONUP, 0, left);
                                },
                                200, 200, 200},
                      RangeCase{"NewThumbLength",
                                [](TTrackBar& speed, HWND) {
                                    speed.SetPosition(50);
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
    PaintWaiting(bar);
    speed.SetThumbLength(speed.ThumbLength() * 2);
    PaintWaiting(bar);
    speed.SetPosition(speed.Min());
    PaintWaiting(bar);
    RECT client;
    GetClientRect(bar, &client);
    const TRect whole{0, 0, client.right, client.bottom};
    const auto moved = ShownPixels(bar, whole);
    InvalidateRect(bar, nullptr, FALSE);
    PaintWaiting(bar);
    EXPECT_EQ(ShownPixels(bar, whole), moved) << "the bar shows more than a fresh drawing of it";
}

// A run calls ProcessMessages every few microseconds and the queue is not looked at on every call;
// a message that arrives meanwhile must still be handled within a few milliseconds.
TEST_F(ControlTest, AMessagePostedBetweenBackToBackCallsIsHandled) {
    // Whatever showing the window left waiting goes first, so the queue is then seen empty.
    ASSERT_TRUE(HandleMessagesUntil([] { return GetQueueStatus(QS_ALLPOSTMESSAGE | QS_INPUT) == 0; }));
    Application->ProcessMessages();
    PostMessageW(WindowOf(*Form().ButtonAct), BM_CLICK, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (Form().Clicks == 0 && std::chrono::steady_clock::now() < deadline) Application->ProcessMessages();
    EXPECT_EQ(Form().Clicks, 1);
}

}  // namespace
