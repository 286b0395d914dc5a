/*
 * Starts the program in a session and waits for what it shows by polling. The screen waits all go
 * through WaitForScreen; the control waits read the accessibility bus in the same manner. A wait
 * that runs out of time does not fail by itself but returns the last thing seen, so the test must
 * check the result. StartWithFirstWorld waits for the world first and for the controls after it.
 */
#include "tests/e2e/ProgramFixture.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

constexpr int PollMs = 50;

}  // namespace

bool ProgramTest::Start() {
    // The clock starts before the launch, so SinceStart is at least the program's age and not
    // less.
    sinceStart_.start();
    return session_.StartProgram(qEnvironmentVariable("GAME_OF_LIFE_PROGRAM"));
}

void ProgramTest::StartWithFirstWorld() {
    ASSERT_TRUE(Start());
    const ShownWorld world = WaitForWorld([](const ShownWorld&) { return true; });
    ASSERT_TRUE(world.Complete()) << "the start-up timer's world never appeared";
    // The boxes are written right after the cells are drawn; once they are on the bus, all is set.
    const Controls controls = WaitForControls([](const Controls& c) { return c.count("Population") != 0; });
    ASSERT_EQ(controls.count("Population"), 1u) << "the window never appeared on the accessibility bus";
}

QImage ProgramTest::WaitForScreen(const std::function<bool(const QImage&)>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QImage shot = session_.Screenshot();
    // The first screenshot is tested before any pause, and a shot is taken after each one, so the
    // result is the shot that was tested last.
    while (!condition(shot) && !deadline.hasExpired()) {
        QThread::msleep(PollMs);
        shot = session_.Screenshot();
    }
    return shot;
}

ShownWorld ProgramTest::WaitForWorld(const std::function<bool(const ShownWorld&)>& condition, int timeoutMs) {
    const QImage shot = WaitForScreen(
        [&condition](const QImage& s) {
            const ShownWorld world(s);
            // The caller's condition sees only complete worlds; a half-drawn one might have the
            // wanted population by chance.
            return world.Complete() && condition(world);
        },
        timeoutMs);
    return ShownWorld(shot);
}

Controls ProgramTest::WaitForControls(const std::function<bool(const Controls&)>& condition, const QStringList& names,
                                      int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    Controls controls = session_.ReadControls(names);
    while (!condition(controls) && !deadline.hasExpired()) {
        QThread::msleep(PollMs);
        controls = session_.ReadControls(names);
    }
    return controls;
}

int ProgramTest::WaitForIterationsToSettle(int timeoutMs) {
    constexpr qint64 StillForMs = 400;
    QDeadlineTimer deadline(timeoutMs);
    QString last = session_.ReadControls({"Iterations"})["Iterations"];
    QElapsedTimer still;
    still.start();
    // The count must stay the same for 400 ms in a row, and each change starts that time anew. At
    // the deadline the latest value is returned, even if it was still changing.
    while (still.elapsed() < StillForMs && !deadline.hasExpired()) {
        QThread::msleep(PollMs);
        const QString now = session_.ReadControls({"Iterations"})["Iterations"];
        if (now != last) {
            last = now;
            still.restart();
        }
    }
    return last.toInt();
}

QImage ProgramTest::WaitForStillScreen(int timeoutMs) {
    QImage previous = session_.Screenshot();
    return WaitForScreen(
        [&previous](const QImage& shot) {
            const bool same = shot == previous;
            // Each shot becomes the reference for the next, so the wait compares neighbouring
            // shots and not each one with the first.
            previous = shot;
            return same;
        },
        timeoutMs);
}

int ProgramTest::Number(const Controls& controls, const QString& name) {
    const auto found = controls.find(name);
    // Stays false for a missing control as well as for text that is no number, so both fail the
    // test and neither passes for a real 0.
    bool ok = false;
    const int value = found == controls.end() ? 0 : found->second.toInt(&ok);
    EXPECT_TRUE(ok) << name.toStdString() << " holds no number";
    return value;
}
