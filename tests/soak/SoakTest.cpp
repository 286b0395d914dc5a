/*
 * Soaks the window with random input and afterwards holds the world arrays, the edit boxes and the
 * drawn cells against what SoakTracker expects. Seed, number of events and deadline come from the
 * environment, with defaults. The tracker is attached before the driver starts, and events are
 * then processed, inside runs and between them, until the driver has finished or the soft deadline
 * strikes. Last, one Step and one Repeat show that the window still answers.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/CreatureCensus.h"
#include "tests/soak/SoakDriver.h"
#include "tests/soak/SoakTracker.h"
#include "tests/soak/Watchdog.h"
#include "tests/ui/WindowFixture.h"
#include "ui/WorldView.h"

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
constexpr long DefaultEvents = 100000;
constexpr int DefaultDeadlineSeconds = 300;

// Unset and empty both give the fallback. Otherwise strtol reads the leading decimal number, so
// 500 gives 500 and text without a number gives 0.
long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// QTest warns for every press that a widget leaves unaccepted; the soak makes tens of thousands.
QtMessageHandler previousHandler = nullptr;
// Drops only this one warning and hands the rest to the handler that was installed before.
void QuietAboutUnacceptedInput(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    previousHandler(type, context, message);
}

bool AllCellsZeroOrOne(const WorldGrid& grid) {
    for (const auto& column : grid)
        for (std::int32_t cell : column)
            if (cell != 0 && cell != 1) return false;
    return true;
}

// Every cell is one square of one colour: black when dead; when alive white or a colour of the ramp,
// never black and never the window's grey.
::testing::AssertionResult WorldViewShowsTheWorld() {
    const Picture& picture = Form1->ClientPicture();
    const TRect view = Form1->PaintBoxWorld->ClientRectInForm();
    for (int x = 0; x < WorldSize; ++x)
        for (int y = 0; y < WorldSize; ++y) {
            const int left = view.Left + CellSize * x;
            const int top = view.Top + CellSize * y;
            const TColor first = picture.ColorAt(left, top);
            // Compares the other 15 pixels of a 4 x 4 cell with its top left one: p = 6 is column
            // 2, row 1.
            for (int p = 1; p < 16; ++p)
                if (picture.ColorAt(left + p % 4, top + p / 4) != first)
                    return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is not one square";
            const bool looksAlive = first != clBlack && first != clGray;
            // Grey is tested by itself: it does not count as alive, so a dead cell left grey would
            // otherwise pass.
            if (looksAlive != (World[x][y] == 1) || first == clGray)
                return ::testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") is " << World[x][y] << " but shows " << std::hex << first;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(WindowTest, RandomInputThroughTheWindowLeavesItConsistent) {
    const auto seed = static_cast<std::uint32_t>(Setting("SOAK_SEED", DefaultSeed));
    const long events = Setting("SOAK_EVENTS", DefaultEvents);
    const long deadline = Setting("SOAK_DEADLINE_SECONDS", DefaultDeadlineSeconds);
    std::printf("soak: seed %u (SOAK_SEED), %ld events (SOAK_EVENTS), deadline %ld s\n", seed, events, deadline);
    RecordProperty("seed", std::to_string(seed));

    // The start-up timer stays on: the run starts at once and the timer's reset arrives inside it.
    TearDown();
    OpenWindow(true);
    previousHandler = qInstallMessageHandler(QuietAboutUnacceptedInput);
    SoakTracker tracker;
    tracker.Attach();
    SoakDriver driver(seed, events, tracker);

    bool timedOut = false;
    QTimer soft;
    soft.setSingleShot(true);
    QObject::connect(&soft, &QTimer::timeout, [&] {
        timedOut = true;
        driver.Abort();
        // Abort only affects later rounds; this asks the run in progress to end, which must unwind
        // before the wait below can see timedOut.
        StopRequested = true;
    });
    soft.start(std::chrono::seconds(deadline));
    // Set 60 s after the soft deadline, whose timer needs an event loop to fire, so the soft one
    // gets the first chance to end the soak.
    const Watchdog hard(std::chrono::seconds(deadline + 60), "the soak");

    QElapsedTimer clock;
    clock.start();
    driver.Start();
    // Start has only posted the first round, so this run picks it up. Click returns once the run
    // has ended, with much of the soak perhaps done; rounds that follow while idle are handled by
    // the loop below.
    Click(Form1->ButtonRun);
    while (!driver.Finished() && !timedOut) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    soft.stop();
    qInstallMessageHandler(previousHandler);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;

    std::printf(
        "soak: %ld events in %.1f s, deepest run %d, %ld resets (%d by the timer, %d of them in a run), "
        "%ld iterations\n",
        driver.Delivered(), seconds, driver.DeepestRun(), tracker.Resets(), tracker.TimerResets(),
        tracker.TimerResetsDuringRuns(), tracker.Iterations());
    for (const auto& [name, count] : driver.Actions()) std::printf("soak:   %-32s %ld\n", name.c_str(), count);

    // Fatal, because an aborted soak may have skipped actions or nesting that the checks below
    // take as done.
    ASSERT_FALSE(timedOut) << "the soak did not end within " << deadline << " s";
    EXPECT_GE(driver.Delivered(), events);
    EXPECT_EQ(RunDepth(), 0);
    EXPECT_TRUE(StopRequested);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // What was exercised: every button, the deepest nesting and the timer firing inside a run.
    for (const char* action :
         {"Run", "Step", "Stop", "Dead", "Alive", "Random", "Repeat", "Re-Paint", "Count Creatures", "press on world",
          "type into a box", "speed bar", "choose plot", "click elsewhere"})
        EXPECT_GT(driver.Actions().count(action), 0u) << action;
    EXPECT_EQ(driver.DeepestRun(), MaxRunDepth);
    EXPECT_EQ(tracker.TimerResets(), 1);
    EXPECT_EQ(tracker.TimerResetsDuringRuns(), 1);

    EXPECT_TRUE(AllCellsZeroOrOne(World));
    EXPECT_TRUE(AllCellsZeroOrOne(SavedWorld));
    EXPECT_TRUE(AllCellsZeroOrOne(NextWorld));
    EXPECT_TRUE(SavedWorld == tracker.ExpectedSavedWorld()) << "SavedWorld is not the world of the last reset";
    EXPECT_EQ(Text(Form1->EditIterations), tracker.ExpectedIterations());
    EXPECT_EQ(Text(Form1->EditPopulation), tracker.ExpectedPopulation());
    EXPECT_EQ(Text(Form1->EditDeltaPop), tracker.ExpectedDeltaPop());
    // Boxes are found by name: a creature called Block reads EditBlockCount.
    for (const CreatureTemplate& creature : CreatureTemplates)
        EXPECT_EQ(Text(dynamic_cast<TEdit*>(Form1->FindComponent("Edit" + std::string(creature.Name) + "Count"))),
                  tracker.ExpectedCount(creature.Name))
            << creature.Name;
    EXPECT_TRUE(WorldViewShowsTheWorld());

    // And the window still works as before.
    const int lastPopulation = PopulationHistory[0];
    // The history entry is read before this Step, because the change shown must be measured from
    // the population before it.
    Click(Form1->ButtonStep);
    EXPECT_EQ(Text(Form1->EditIterations), std::to_string(IterationCount));
    EXPECT_EQ(Text(Form1->EditPopulation), std::to_string(CountPopulation()));
    EXPECT_EQ(Text(Form1->EditDeltaPop), std::to_string(CountPopulation() - lastPopulation));
    EXPECT_TRUE(WorldViewShowsTheWorld());
    // Repeat must bring back the world of the last reset, unaffected by the Step just made, and
    // restart the count.
    Click(Form1->ButtonResetRepeat);
    EXPECT_TRUE(World == tracker.ExpectedSavedWorld());
    EXPECT_EQ(Text(Form1->EditIterations), "0");
}
