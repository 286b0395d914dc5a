/*
 * Drives the main window's buttons, speed bar and world view and checks the boxes, the globals
 * behind them and the run loop. A click on Run returns after its loop has ended, so whatever must
 * happen during a run, above all the stop, is queued beforehand and delivered while the loop
 * handles events. The tests of nested runs use a watcher that posts itself again until the wanted
 * depth is reached. Others write the globals directly to reach states that clicks would take too
 * long to produce.
 */
#include <array>
#include <chrono>
#include <functional>
#include <limits>

#include "core/GenerationColour.h"
#include "tests/ui/WindowFixture.h"

TEST_F(WindowTest, ResetsShowTheirCountsAndKeepThePopulationHistory) {
    Click(Form1->ButtonResetAlive);
    EXPECT_EQ(Text(Form1->EditIterations), "0");
    EXPECT_EQ(Text(Form1->EditPopulation), "10000");
    EXPECT_EQ(Text(Form1->EditDeltaPop), "") << "a reset leaves the change box alone";

    Click(Form1->ButtonStep);  // every cell dies; the history held zeros since start
    EXPECT_EQ(Text(Form1->EditIterations), "1");
    EXPECT_EQ(Text(Form1->EditPopulation), "0");
    EXPECT_EQ(Text(Form1->EditDeltaPop), "0");

    Click(Form1->ButtonResetDead);
    EXPECT_EQ(Text(Form1->EditPopulation), "0");
    for (int y : {10, 11, 12}) PressOnWorld(4 * 10, 4 * y);  // a vertical blinker
    EXPECT_EQ(Text(Form1->EditPopulation), "0") << "a click changes no display";
    Click(Form1->ButtonStep);
    EXPECT_EQ(Text(Form1->EditPopulation), "3");
    EXPECT_EQ(Text(Form1->EditDeltaPop), "3");

    // The first change after a reset is measured against the last iteration before it.
    Click(Form1->ButtonResetAlive);
    EXPECT_EQ(Text(Form1->EditDeltaPop), "3");
    Click(Form1->ButtonStep);
    EXPECT_EQ(Text(Form1->EditDeltaPop), "-3");
    // The reset's 10000 never enters the history: entry 0 is this step's 0 and entry 1 the
    // blinker's 3, hence 0 - 3 = -3.
    EXPECT_EQ(PopulationHistory[0], 0);
    EXPECT_EQ(PopulationHistory[1], 3);
}

TEST_F(WindowTest, StepRunsOneIterationAndLeavesTheWorldStill) {
    Click(Form1->ButtonResetRandom);
    Click(Form1->ButtonStep);
    Click(Form1->ButtonStep);
    EXPECT_TRUE(StopRequested);
    EXPECT_EQ(IterationCount, 2);
    EXPECT_EQ(Text(Form1->EditIterations), "2");
}

TEST_F(WindowTest, RunAlwaysIteratesAtLeastOnceAndStopEndsIt) {
    Click(Form1->ButtonStop);  // only sets the flag while nothing runs
    EXPECT_TRUE(StopRequested);
    EXPECT_EQ(IterationCount, 0);
    // Queued before Run is clicked, because that click does not return until something stops the
    // loop. The flag left by the first Stop must not keep the run from starting.
    ClickLater(Form1->ButtonStop);
    Click(Form1->ButtonRun);
    EXPECT_GE(IterationCount, 1);
    EXPECT_EQ(RunDepth(), 0);
    EXPECT_EQ(Text(Form1->EditIterations), std::to_string(IterationCount));
}

TEST_F(WindowTest, StepDuringARunEndsItAfterOneMoreIteration) {
    int countBeforeStep = -1;
    Later(20, [&] {
        countBeforeStep = IterationCount;
        Click(Form1->ButtonStep);
    });
    Click(Form1->ButtonRun);
    // Step iterates once inside the run and leaves StopRequested set, so the outer loop ends
    // without another iteration: interrupted at 7, the count ends at 8.
    EXPECT_EQ(IterationCount, countBeforeStep + 1);
    EXPECT_EQ(RunDepth(), 0);
}

TEST_F(WindowTest, RunPressedDuringARunNestsAndOneStopEndsEveryLoop) {
    int deepest = 0;
    // Captured by reference so that it can post itself again. It stops doing so at depth 3, which
    // the direct click and the two queued ones reach together.
    std::function<void()> watch = [&] {
        deepest = std::max(deepest, RunDepth());
        if (deepest == 3)
            Click(Form1->ButtonStop);
        else
            Later(1, watch);
    };
    Later(1, watch);
    ClickLater(Form1->ButtonRun, 5);
    ClickLater(Form1->ButtonRun, 10);
    Click(Form1->ButtonRun);
    EXPECT_EQ(deepest, 3);
    EXPECT_EQ(RunDepth(), 0);
    EXPECT_TRUE(StopRequested);
}

TEST_F(WindowTest, RunPressedManyTimesStopsNestingAtTheLimitAndStillStops) {
    // The phase plot never slows the run down, whatever the populations do.
    Form1->RadioGroupShow->SetItemIndex(1);
    // With the direct click this makes 51 more presses than may nest, so the surplus ones have to
    // be ignored.
    for (int press = 0; press < MaxRunDepth + 50; ++press) ClickLater(Form1->ButtonRun);
    int deepest = 0;
    std::function<void()> watch = [&] {
        deepest = std::max(deepest, RunDepth());
        // The stop is delayed so that surplus presses can still arrive while the nesting is at its
        // limit.
        if (deepest == MaxRunDepth)
            ClickLater(Form1->ButtonStop, 20);
        else
            Later(1, watch);
    };
    Later(1, watch);
    Click(Form1->ButtonRun);
    EXPECT_EQ(deepest, MaxRunDepth);
    EXPECT_EQ(RunDepth(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, TheSpeedBarSetsTheWaitAndEveryResetPutsItBackToFast) {
    Click(Form1->ButtonResetDead);
    Form1->TrackBar1->SetPosition(150);
    const auto start = std::chrono::steady_clock::now();
    Click(Form1->ButtonStep);
    // Just a lower bound, since a busy machine may take longer; the steady clock is not moved by
    // changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    Click(Form1->ButtonResetRandom);
    EXPECT_EQ(Form1->TrackBar1->Position(), FastPosition);
}

namespace {

struct RepeatSlowDown {
    const char* name;
    int plotMode;
    std::array<std::int32_t, 6> history;  // before the step, whose population on a dead world is 0
    int speed;
};

void PrintTo(const RepeatSlowDown& c, std::ostream* out) { *out << c.name; }

class RepeatSlowDownTest : public WindowTest, public ::testing::WithParamInterface<RepeatSlowDown> {};

}  // namespace

TEST_P(RepeatSlowDownTest, AStepSlowsTheSpeedBarOnlyWhenThePopulationPlotDrewEveryRepeatTick) {
    const RepeatSlowDown c = GetParam();
    Click(Form1->ButtonResetDead);
    // Set after the reset, and directly, so that the step's population of 0 is added to exactly
    // this history.
    PlotMode = c.plotMode;
    PopulationHistory = c.history;
    Click(Form1->ButtonStep);
    EXPECT_EQ(Form1->TrackBar1->Position(), c.speed);
}

// The step puts its 0 in front and drops the last entry: {0, 0, 0, 0, 0, 7} becomes six zeros, a
// full repeat, while {0, 0, 0, 0, 7, 0} becomes five zeros and a 7, one short.
INSTANTIATE_TEST_SUITE_P(
    Plots, RepeatSlowDownTest,
    ::testing::Values(RepeatSlowDown{"SixZerosInTheTimePlot", 0, {0, 0, 0, 0, 0, 7}, RepeatSpeed},
                      RepeatSlowDown{"FiveZerosInTheTimePlot", 0, {0, 0, 0, 0, 7, 0}, FastPosition},
                      RepeatSlowDown{"SixZerosInTheNewPopPlot", 1, {0, 0, 0, 0, 0, 7}, FastPosition},
                      RepeatSlowDown{"SixZerosInTheNewDPopPlot", 2, {0, 0, 0, 0, 0, 7}, FastPosition}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, RepeatBringsBackTheWorldOfTheLastResetWithoutClicksOrIterations) {
    Click(Form1->ButtonResetDead);
    for (int y : {20, 21, 22}) PressOnWorld(4 * 30, 4 * y);
    ClickLater(Form1->ButtonStop, 10);
    Click(Form1->ButtonRun);
    Click(Form1->ButtonResetRepeat);
    EXPECT_EQ(CountPopulation(), 0);
    EXPECT_EQ(Text(Form1->EditPopulation), "0");
    // This is the blinker's centre, alive in both of its phases, so it would still be lit if the
    // view had not been redrawn.
    EXPECT_EQ(WorldPixel(4 * 30, 4 * 21), clBlack);
}

TEST_F(WindowTest, TheIterationCountStartsAgainAtZeroAfterItsLargestValue) {
    Click(Form1->ButtonResetDead);
    // The upright blinker in column 30 turns into cells 29 to 31 of row 21, so the cell at (29,
    // 21), whose colour is checked at the end, is born in this iteration.
    for (int y : {20, 21, 22}) PressOnWorld(4 * 30, 4 * y);
    IterationCount = std::numeric_limits<std::int32_t>::max();
    Click(Form1->ButtonStep);
    // 2147483647 is followed by 0, not by a negative count.
    EXPECT_EQ(IterationCount, 0);
    EXPECT_EQ(Text(Form1->EditIterations), "0");
    // The births of that iteration take the colour of the largest count, computed without overflow.
    EXPECT_EQ(WorldPixel(4 * 29, 4 * 21),
              GenerationColour(std::int64_t{2147483647} + BirthColourOffset, BirthColourRange));
}
