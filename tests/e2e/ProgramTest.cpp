#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QThread>

#include "XSession.h"

namespace {

const QPoint WorldOrigin(24, 257);
const QPoint ButtonDead(24 + 24 + 15 + 35, 16 + 85 + 50 + 12);
const QPoint ButtonStep(24 + 95 + 30, 16 + 26 + 12);

QPoint CellCentre(int x, int y) { return WorldOrigin + QPoint(4 * x + 2, 4 * y + 2); }

QRgb CellColour(const QImage& shot, int x, int y) { return shot.pixel(CellCentre(x, y)) & 0xFFFFFF; }

bool WorldIsGrey(const QImage& shot) {
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            if (CellColour(shot, x, y) != 0x808080) return false;
    return true;
}

// Takes screenshots until one satisfies the condition, or the deadline passes.
template <class Condition>
QImage WaitForScreen(XSession& session, Condition condition, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    QImage shot = session.Screenshot();
    while (!condition(shot) && !deadline.hasExpired()) {
        QThread::msleep(50);
        shot = session.Screenshot();
    }
    return shot;
}

}  // namespace

TEST(Program, RunsInARealXServerAndAnswersRealClicks) {
    XSession session;
    ASSERT_TRUE(session.StartProgram(qEnvironmentVariable("GAME_OF_LIFE_PROGRAM")));

    // The start-up timer paints the first random world about a second after start.
    QImage shot = WaitForScreen(session, [](const QImage& s) { return !s.isNull() && !WorldIsGrey(s); });
    ASSERT_FALSE(WorldIsGrey(shot));
    EXPECT_EQ(shot.width(), 869);
    EXPECT_EQ(shot.height(), 682);

    session.Click(ButtonDead);
    shot = WaitForScreen(session, [](const QImage& s) { return CellColour(s, 50, 50) == 0 && CellColour(s, 3, 97) == 0; });
    for (int x = 0; x < 100; x += 9)
        for (int y = 0; y < 100; y += 9) ASSERT_EQ(CellColour(shot, x, y), 0u) << x << ", " << y;

    for (int x : {10, 11, 12}) session.Click(CellCentre(x, 20));
    shot = WaitForScreen(session, [](const QImage& s) { return CellColour(s, 12, 20) == 0xFFFFFF; });
    for (int x : {10, 11, 12}) EXPECT_EQ(CellColour(shot, x, 20), 0xFFFFFFu);

    // One step turns the blinker; the births of the first iteration are drawn in 0xB30000 (blue 179).
    session.Click(ButtonStep);
    shot = WaitForScreen(session, [](const QImage& s) { return CellColour(s, 10, 20) == 0; });
    EXPECT_EQ(CellColour(shot, 11, 19), 0x0000B3u);
    EXPECT_EQ(CellColour(shot, 11, 21), 0x0000B3u);
    EXPECT_EQ(CellColour(shot, 11, 20), 0xFFFFFFu);
    EXPECT_EQ(CellColour(shot, 10, 20), 0u);
    EXPECT_EQ(CellColour(shot, 12, 20), 0u);

    session.CloseWindow();
    EXPECT_EQ(session.WaitForExit(10000), 0);
}
