#include "tests/win32/Win32Fixture.h"

#include <commctrl.h>

#include <chrono>

#include "platform/TButton.h"
#include "platform/TTrackBar.h"

// What only the Windows controls show; the cases every backend shares are the backend suite's
// (tests/backend).
namespace {

using ControlTest = Win32Fixture;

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
