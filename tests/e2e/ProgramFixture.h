#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <map>

#include "tests/e2e/DesignPlace.h"
#include "tests/e2e/ShownWorld.h"
#include "tests/e2e/XSession.h"

// Centres of the buttons in the window.
namespace Buttons {
const QPoint Run = DesignPlace("ButtonRun").center();
const QPoint Step = DesignPlace("ButtonStep").center();
const QPoint Stop = DesignPlace("ButtonStop").center();
const QPoint RePaint = DesignPlace("ButtonRePaint").center();
const QPoint Dead = DesignPlace("ButtonResetDead").center();
const QPoint Alive = DesignPlace("ButtonResetAlive").center();
const QPoint Random = DesignPlace("ButtonResetRandom").center();
const QPoint Repeat = DesignPlace("ButtonResetRepeat").center();
const QPoint CountCreatures = DesignPlace("ButtonCountCreatures").center();
}  // namespace Buttons

using Controls = std::map<QString, QString>;

// The program, fresh for each test, in its own X server and session bus.
class ProgramTest : public ::testing::Test {
protected:
    // Starts the program; false if its window did not appear.
    bool Start();
    // Starts the program and waits until the start-up timer has drawn its random world.
    void StartWithFirstWorld();
    // Milliseconds since the program was started.
    qint64 SinceStart() const { return sinceStart_.elapsed(); }

    void Click(QPoint at) { session_.Click(at); }
    void ClickCell(int x, int y) { session_.Click(ShownWorld::CellCentre(x, y)); }

    // Takes screenshots until one satisfies the condition, or the deadline passes; the last one.
    QImage WaitForScreen(const std::function<bool(const QImage&)>& condition, int timeoutMs = 10000);
    // The world view once it is completely drawn and satisfies the condition (or the last one seen).
    ShownWorld WaitForWorld(const std::function<bool(const ShownWorld&)>& condition, int timeoutMs = 10000);
    // Reads the controls (all, or those named) through the accessibility bus until they satisfy the
    // condition. During a run each control read costs up to an iteration, so runs read few.
    Controls WaitForControls(const std::function<bool(const Controls&)>& condition, const QStringList& names = {},
                             int timeoutMs = 10000);
    // Waits until the iteration count has stood still for a while, as it does once a run has ended.
    int WaitForIterationsToSettle(int timeoutMs = 10000);
    // Waits until two screenshots in a row are the same.
    QImage WaitForStillScreen(int timeoutMs = 10000);

    static int Number(const Controls& controls, const QString& name);

    XSession session_;

private:
    QElapsedTimer sinceStart_;
};
