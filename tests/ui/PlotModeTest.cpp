/*
 * Checks which plot an iteration is drawn in: the tests expect the start of a run to take over the
 * radio group's choice, while a single step, a choice made during a run and a reset leave the plot
 * mode alone. They work the window through clicks and compare the global PlotMode, the visibility
 * of Label10 and the plot itself. The expected point is computed again from PopulationHistory and
 * IterationCount, so a check has to follow directly on its iteration, before another one changes
 * those globals.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "control/PopulationPlot.h"
#include "core/GenerationColour.h"
#include "tests/ui/WindowFixture.h"

namespace {

// 100 still blocks and an R-pentomino: about 400 cells whose number changes a little with nearly
// every iteration, so that every plot has its latest point inside the plot and a run does not
// slow down for repeats.
std::vector<std::pair<int, int>> ChangingWorld() {
    std::vector<std::pair<int, int>> live;
    // Each block is two cells wide and the blocks repeat every three, which leaves one dead row or
    // column between neighbours. A dead cell there touches four live ones, or at most two at the
    // rim, and a birth takes three, so the blocks stay as they are.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) live.emplace_back(3 * i + dx, 3 * j + dy);
    // The last block ends at 28, so the pentomino at 60 starts well clear of the blocks. Together
    // they make 400 + 5 = 405 cells, which is 405 / 5 = 81 pixels above the bottom of the
    // population plot.
    for (auto [dx, dy] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}) live.emplace_back(60 + dx, 60 + dy);
    return live;
}

struct PlotChange {
    const char* name;
    int before;  // the radio item when the run starts
    int after;   // the radio item chosen afterwards
};

void PrintTo(const PlotChange& change, std::ostream* out) { *out << change.name; }

const PlotChange Changes[] = {
    {"PopulationThenNewDPop", 0, 2},
    {"NewPopThenPopulation", 1, 0},
    {"NewDPopThenNewPop", 2, 1},
};

class PlotModeTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Click(Form1->ButtonResetDead);
        // The world goes in after the reset and before the steps, so the populations these steps
        // record all stem from it.
        SetWorld(ChangingWorld());
        // Three iterations of that world fill the history the phase plots read.
        for (int step = 0; step < 3; ++step) Click(Form1->ButtonStep);
    }

    static void RunBriefly() {
        // Stop is queued before Run is clicked because the click on Run comes back only when the
        // run has ended; a Stop placed after it would not be reached.
        ClickLater(Form1->ButtonStop);
        Click(Form1->ButtonRun);
    }

    // The latest iteration was plotted as this mode plots: PlotMode, the legend and the mark in the
    // plot all agree.
    static ::testing::AssertionResult LatestIterationPlottedIn(int mode) {
        if (PlotMode != mode) return ::testing::AssertionFailure() << "PlotMode is " << PlotMode;
        const bool legendShown = Form1->Label10->Visible();
        if (legendShown != (mode == 0))
            return ::testing::AssertionFailure() << "the legend is " << (legendShown ? "shown" : "hidden");
        const auto& p = PopulationHistory;
        const int width = PlotRect().Width();
        const int height = PlotRect().Height();
        if (mode == 0) {
            const TPoint pen = Form1->PaintBoxPopTime->Canvas()->PenPos();
            // The x axis wraps at the plot width and one pixel stands for five cells: at iteration
            // 401 with 750 cells, a 400 by 400 plot has the pen at (1, 400 - 150) = (1, 250).
            const TPoint expected{IterationCount % width, height - p[0] / 5};
            if (pen == expected) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the population line ends at (" << pen.X << ", " << pen.Y << ")";
        }
        // Index 0 is the newest population. Mode 1 sets the new population against the old one;
        // mode 2 sets the latest change against the one before, with no change at 200 and a loss
        // counted as positive. In a plot 400 high, {980, 1000, 1050} gives x = 200 + 50 = 250 and
        // y = 400 - (200 + 20) = 180.
        const int x = mode == 1 ? p[1] / 5 : 200 + (p[2] - p[1]);
        const int y = height - (mode == 1 ? p[0] / 5 : 200 + (p[1] - p[0]));
        if (x < 0 || x >= width || y < 0 || y >= height)
            return ::testing::AssertionFailure() << "the point (" << x << ", " << y << ") lies off the plot";
        const TColor colour = GenerationColour(IterationCount + BirthColourOffset, BirthColourRange);
        if (PlotPixel(x, y) == colour) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no point of the latest iteration at (" << x << ", " << y << ")";
    }
};

class StepBeforeAnyRunTest : public PlotModeTest, public ::testing::WithParamInterface<int> {};
class StepAfterARunTest : public PlotModeTest, public ::testing::WithParamInterface<PlotChange> {};
class ChoiceDuringARunTest : public PlotModeTest, public ::testing::WithParamInterface<PlotChange> {};

}  // namespace

TEST_P(StepBeforeAnyRunTest, PlotsThePopulationAgainstIterationsWhateverTheRadioGroupShows) {
    ChoosePlot(GetParam());
    Click(Form1->ButtonStep);
    EXPECT_TRUE(LatestIterationPlottedIn(0));
}

INSTANTIATE_TEST_SUITE_P(Choices, StepBeforeAnyRunTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });

TEST_P(StepAfterARunTest, KeepsThePlotOfThatRun) {
    const PlotChange change = GetParam();
    ChoosePlot(change.before);
    RunBriefly();
    // The choice comes after the run, so a step that read the radio group would plot as
    // change.after and fail the check.
    ChoosePlot(change.after);
    Click(Form1->ButtonStep);
    EXPECT_TRUE(LatestIterationPlottedIn(change.before));
}

INSTANTIATE_TEST_SUITE_P(Changes, StepAfterARunTest, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChoiceDuringARunTest, ChangesNothingUntilTheNextRun) {
    const PlotChange change = GetParam();
    ChoosePlot(change.before);
    // The setup has already stepped the world, so the limits below are relative: with start at 3
    // the choice comes at iteration 6 and Stop at 9.
    const int start = IterationCount;
    int chosenAt = -1;
    std::string failureDuringRun;
    // A check between every two iterations: the new choice three iterations in, Stop three later.
    std::function<void()> watch = [&] {
        if (chosenAt < 0 && IterationCount >= start + 3) {
            ChoosePlot(change.after);
            chosenAt = IterationCount;
        } else if (chosenAt >= 0 && failureDuringRun.empty()) {
            // Only the first failure is kept and it is reported after the run, so a wrong plot
            // does not end the watch before it has clicked Stop.
            if (auto plotted = LatestIterationPlottedIn(change.before); !plotted) failureDuringRun = plotted.message();
        }
        // Until it clicks Stop the watch queues itself again; after that it queues nothing more
        // that refers to the locals of this test.
        if (chosenAt >= 0 && IterationCount >= chosenAt + 3)
            Click(Form1->ButtonStop);
        else
            AfterNextMessages(watch);
    };
    AfterNextMessages(watch);
    Click(Form1->ButtonRun);
    // Shows that the choice did arrive; without it, keeping the old plot would prove nothing.
    ASSERT_EQ(Form1->RadioGroupShow->ItemIndex(), change.after);
    EXPECT_EQ(failureDuringRun, "");
    EXPECT_TRUE(LatestIterationPlottedIn(change.before));

    RunBriefly();
    EXPECT_TRUE(LatestIterationPlottedIn(change.after));
}

INSTANTIATE_TEST_SUITE_P(Changes, ChoiceDuringARunTest, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ResetKind {
    const char* name;
    const char* control;  // a reset button, or the start-up timer
};

void PrintTo(const ResetKind& reset, std::ostream* out) { *out << reset.name; }

std::vector<TLabel*> Legend() {
    return {Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label10};
}

class ResetKeepsThePlotTest : public WindowTest, public ::testing::WithParamInterface<ResetKind> {
protected:
    // A button is clicked; a timer has its OnTimer handler called at once with itself as sender,
    // without waiting for an interval. Null or another kind of component matches neither cast and
    // nothing happens, which is why the test first asserts that the name is found.
    static void Reset(const char* control) {
        TComponent* component = Form1->FindComponent(control);
        if (auto* button = dynamic_cast<TButton*>(component)) Click(button);
        if (auto* timer = dynamic_cast<TTimer*>(component)) timer->OnTimer()(timer);
    }
};

}  // namespace

TEST_P(ResetKeepsThePlotTest, LeavesThePlotModeAndTheLegendAsTheyWere) {
    const ResetKind reset = GetParam();
    ASSERT_NE(Form1->FindComponent(reset.control), nullptr);
    // A phase plot hides the legend, the population plot shows it.
    for (int item : {2, 0}) {
        ChoosePlot(item);
        ClickLater(Form1->ButtonStop);
        Click(Form1->ButtonRun);
        ASSERT_EQ(PlotMode, item);
        const bool shown = item == 0;
        for (TLabel* label : Legend()) ASSERT_EQ(label->Visible(), shown) << label->Caption();
        Reset(reset.control);
        EXPECT_EQ(PlotMode, item);
        for (TLabel* label : Legend()) EXPECT_EQ(label->Visible(), shown) << label->Caption() << " after plot " << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Resets, ResetKeepsThePlotTest,
                         ::testing::Values(ResetKind{"Dead", "ButtonResetDead"}, ResetKind{"Alive", "ButtonResetAlive"},
                                           ResetKind{"Random", "ButtonResetRandom"},
                                           ResetKind{"Repeat", "ButtonResetRepeat"},
                                           ResetKind{"StartupTimer", "Timer1"}),
                         [](const auto& info) { return std::string(info.param.name); });
