/*
 * Holds the fixture's helpers that wait while messages are handled and those that compare the
 * world view with colours. WorldShownPlain goes through the cells with CellShows and returns the
 * first failure, which names the cell and the pixel.
 */
#include "tests/ui/WindowFixture.h"

#include <chrono>

void WindowTest::Later(int afterMs, std::function<void()> action) {
    // timers_ keeps the timer alive after this returns; TearDown clears it before the form goes.
    timers_.push_back(Application->PlatformBackend().CreateTimerPeer(std::move(action)));
    timers_.back()->Start(afterMs);
}

bool WindowTest::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds succeeds without
        // handling a message.
        if (std::chrono::steady_clock::now() > deadline) return false;
        Application->ProcessMessages();
        Application->Wait(1);
    }
    return true;
}

::testing::AssertionResult WindowTest::CellShows(int x, int y, TColor colour) {
    // p counts the cell's 4 by 4 pixels row by row: p = 6 is column 2, row 1.
    for (int p = 0; p < 16; ++p) {
        const TColor shown = WorldPixel(4 * x + p % 4, 4 * y + p / 4);
        if (shown != colour)
            return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") pixel " << p << " shows "
                                                 << std::hex << shown << " instead of " << colour;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowTest::WorldShownPlain() {
    for (int x = 0; x < WorldSize; ++x)
        for (int y = 0; y < WorldSize; ++y)
            if (auto shows = CellShows(x, y, World[x][y] ? clWhite : clBlack); !shows) return shows;
    return ::testing::AssertionSuccess();
}
