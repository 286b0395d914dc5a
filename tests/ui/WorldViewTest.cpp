/*
 * Tests what mouse presses, generations, repaints and resets do to World and to the pixels of its
 * view. Presses go in at pixels and are checked twice, in the World array and on the screen, so a
 * wrong mapping and a missing repaint can be told apart. Tests that count live cells start from a
 * dead world.
 */
#include "core/GenerationColour.h"
#include "tests/ui/WindowFixture.h"
#include "ui/WorldView.h"

namespace {

// A pixel of the world view and the cell that a press there must toggle.
struct Press {
    const char* name;
    int pixelX;
    int pixelY;
    int cellX;
    int cellY;
};

class PressTest : public WindowTest, public ::testing::WithParamInterface<Press> {};

}  // namespace

TEST_P(PressTest, TogglesTheCellUnderThePressAndDrawsIt) {
    const Press press = GetParam();
    Click(Form1->ButtonResetDead);
    PressOnWorld(press.pixelX, press.pixelY);
    EXPECT_EQ(World[press.cellX][press.cellY], 1);
    EXPECT_EQ(CountPopulation(), 1);
    EXPECT_TRUE(CellShows(press.cellX, press.cellY, clWhite));
    // The right button toggles as the left one does, so the second press brings the cell back to
    // dead.
    PressOnWorld(press.pixelX, press.pixelY, mbRight);
    EXPECT_EQ(CountPopulation(), 0);
    EXPECT_TRUE(CellShows(press.cellX, press.cellY, clBlack));
}

// The pixels sit at the edges where a division by 4 could slip: 3 / 4 = 0, 4 / 4 = 1 and 399 / 4 =
// 99.
INSTANTIATE_TEST_SUITE_P(Presses, PressTest,
                         ::testing::Values(Press{"TopLeftPixel", 0, 0, 0, 0},
                                           Press{"InnerCornerOfFirstCell", 3, 3, 0, 0},
                                           Press{"FirstPixelOfSecondColumn", 4, 0, 1, 0},
                                           Press{"FirstPixelOfSecondRow", 3, 4, 0, 1},
                                           Press{"BottomRightPixel", 399, 399, 99, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ADoubleClickIsTwoPressesAndMovesToggleNothing) {
    Click(Form1->ButtonResetDead);
    using enum UserInput::MouseAction;
    const TPoint at{WorldRect().Left + 50, WorldRect().Top + 50};
    // A window system delivers a double click as press, release, double click, release.
    ClickAt(at);
    // The double-click message counts as the second press, so the cell is toggled twice and ends
    // dead.
    Mouse(DoubleClick, at);
    Mouse(Release, at);
    EXPECT_EQ(CountPopulation(), 0);
    const TPoint away{at.X + 40, at.Y + 40};
    // The press alone decides the cell: pixel 50 is in cell 50 / 4 = 12, although the release
    // comes at pixel 90, in cell 22.
    Mouse(Press, at);
    Mouse(Move, away);
    Mouse(Release, away);
    EXPECT_EQ(CountPopulation(), 1);
    EXPECT_EQ(World[12][12], 1);
}

TEST_F(WindowTest, PressesOutsideTheWorldViewToggleNothing) {
    Click(Form1->ButtonResetDead);
    const TRect world = WorldRect();
    // The last two points miss the view by one pixel: one lies just left of it, the other on
    // Bottom, which is the first row below.
    for (TPoint at : {TPoint{PlotRect().Left + 10, PlotRect().Top + 10}, TPoint{760, 290}, TPoint{5, 5},
                      TPoint{world.Left - 1, world.Top + 43}, TPoint{world.Left + 50, world.Bottom}})
        ClickAt(at);
    EXPECT_EQ(CountPopulation(), 0);
}

TEST_F(WindowTest, AGenerationDrawsOnlyChangedCellsInTheColourOfItsIteration) {
    Click(Form1->ButtonResetDead);
    for (int x : {10, 11, 12}) PressOnWorld(4 * x, 4 * 20);  // a horizontal blinker
    // The odd colour shows whether the step leaves a surviving cell undrawn.
    PaintCell(11, 20, clFuchsia);                            // a survivor keeps whatever it shows
    Click(Form1->ButtonStep);
    EXPECT_TRUE(CellShows(11, 19, 0xB30000));
    EXPECT_TRUE(CellShows(11, 21, 0xB30000));
    EXPECT_TRUE(CellShows(10, 20, clBlack));
    EXPECT_TRUE(CellShows(12, 20, clBlack));
    EXPECT_TRUE(CellShows(11, 20, clFuchsia));
    Click(Form1->ButtonStep);
    // The colour's index follows the iteration, which is 1 for the second step, plus the offset.
    EXPECT_TRUE(CellShows(10, 20, GenerationColour(1 + BirthColourOffset, BirthColourRange)));
    EXPECT_TRUE(CellShows(11, 19, clBlack));

    // Re-Paint draws from World alone, so birth colours and the fuchsia mark give way to white.
    Click(Form1->ButtonRePaint);
    EXPECT_TRUE(CellShows(10, 20, clWhite));
    EXPECT_TRUE(CellShows(11, 20, clWhite));
    EXPECT_TRUE(CellShows(11, 19, clBlack));
    EXPECT_EQ(Text(Form1->EditIterations), "2") << "Re-Paint leaves the statistics";
}

TEST_F(WindowTest, ResetsBlankTheWorldViewAndThePlotBeforeDrawing) {
    Click(Form1->ButtonResetAlive);
    EXPECT_TRUE(CellShows(0, 0, clWhite));
    EXPECT_TRUE(CellShows(99, 99, clWhite));
    // The yellow mark makes sure there is something on the plot for Refresh to blank.
    Form1->PaintBoxPopTime->Canvas()->SetPixel(5, 5, clYellow);
    Form1->Refresh();
    EXPECT_EQ(WorldPixel(0, 0), clGray);
    EXPECT_EQ(PlotPixel(5, 5), clGray);
    Click(Form1->ButtonResetDead);
    EXPECT_TRUE(CellShows(50, 50, clBlack));
    // A reset also takes the plot's pen back to the origin.
    EXPECT_EQ(Form1->PaintBoxPopTime->Canvas()->PenPos(), (TPoint{0, 0}));
}
