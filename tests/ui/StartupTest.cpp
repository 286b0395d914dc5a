#include <functional>

#include "tests/ui/WindowFixture.h"

TEST_F(WindowTest, StartsWithItsDesignedStateAndAGreyWorldView) {
    EXPECT_EQ(Form1->ClientWidth(), 869);
    EXPECT_EQ(Form1->ClientHeight(), 682);
    EXPECT_EQ(Form1->RadioGroupShow->ItemIndex(), 0);
    EXPECT_EQ(Form1->TrackBar1->Position(), FastPosition);
    EXPECT_EQ(Text(Form1->EditIterations), "0");
    EXPECT_EQ(Text(Form1->EditPopulation), std::to_string(CountPopulation()));
    EXPECT_EQ(Text(Form1->EditDeltaPop), "");
    for (TEdit* box : {Form1->EditBlockCount, Form1->EditVHotDogCount, Form1->EditNWShortfishCount})
        EXPECT_EQ(Text(box), "");
    for (TLabel* label : {Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label10})
        EXPECT_FALSE(label->Visible());
    // The constructor's reset painted while the window was hidden, so nothing of it shows.
    for (auto [x, y] : {std::pair{0, 0}, {200, 200}, {399, 399}, {123, 45}}) {
        EXPECT_EQ(WorldPixel(x, y), clGray);
        EXPECT_EQ(PlotPixel(x, y), clGray);
    }
    EXPECT_EQ(World, SavedWorld);
}

TEST_F(WindowTest, TheStartupTimerPaintsASecondRandomWorldOnceAndStops) {
    TearDown();
    OpenWindow(true);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    const WorldGrid first = World;
    ASSERT_TRUE(WaitFor([] { return !Form1->Timer1->Enabled(); }));
    EXPECT_NE(World, first) << "the timer's reset draws afresh";
    EXPECT_EQ(World, SavedWorld);
    EXPECT_TRUE(WorldShownPlain());
    EXPECT_EQ(Text(Form1->EditPopulation), std::to_string(CountPopulation()));

    // Repeat right after start-up brings back the timer's world.
    const WorldGrid timersWorld = World;
    PressOnWorld(0, 0);
    Click(Form1->ButtonResetRepeat);
    EXPECT_EQ(World, timersWorld);
    EXPECT_TRUE(WorldShownPlain());
}

TEST_F(WindowTest, TheStartupTimerFiringDuringARunResetsAndTheRunGoesOn) {
    TearDown();
    OpenWindow(true);
    int countAtTimer = -1;
    // A check between every two iterations of the run: it posts itself again until it stops the run.
    std::function<void()> watch = [&] {
        if (!Form1->Timer1->Enabled()) {
            if (countAtTimer < 0) countAtTimer = IterationCount;
            if (IterationCount >= countAtTimer + 5) {
                Click(Form1->ButtonStop);
                return;
            }
        }
        AfterNextMessages(watch);
    };
    AfterNextMessages(watch);
    Click(Form1->ButtonRun);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Text(Form1->EditIterations), std::to_string(IterationCount));
    // The count started again from 0 at the timer's reset, and the run went on from there.
    EXPECT_LE(countAtTimer, 2);
    EXPECT_GT(IterationCount, countAtTimer);
    EXPECT_EQ(RunDepth(), 0);
}
