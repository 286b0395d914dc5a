/*
 * Feeds hand-made iteration numbers and population histories into PlotPopulation, has the axes
 * drawn, and reads single pixels back in plot coordinates. On the 400 by 400 plot a population
 * stands at y = 400 - population / 5. The population line starts wherever the canvas pen was left,
 * so the order of MoveTo and Plot calls in a test decides what is drawn. Histories run from newest
 * to oldest, and the values a test leaves out are zero.
 */
#include "control/PopulationPlot.h"
#include "core/GenerationColour.h"
#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/TCanvas.h"
#include "tests/ui/WindowFixture.h"

namespace {

using History = std::array<std::int32_t, 6>;

// The repeat ticks drawn.
int Plot(int mode, int iteration, History history) {
    // The globals get the same values as the arguments, so code that reads either sees one state.
    PlotMode = mode;
    IterationCount = iteration;
    PopulationHistory = history;
    return PlotPopulation(mode, iteration, history);
}

// The window's picture outside the plot rectangle.
std::vector<Picture::Pixel> OutsidePlot() {
    const Picture& picture = Form1->ClientPicture();
    std::vector<Picture::Pixel> pixels = picture.Pixels();
    const TRect plot = Form1->PaintBoxPopTime->ClientRectInForm();
    // The plot's own pixels are blanked, so two results differ only if something outside the plot
    // has changed.
    for (int y = plot.Top; y < plot.Bottom; ++y)
        for (int x = plot.Left; x < plot.Right; ++x) pixels[static_cast<std::size_t>(y * picture.Width() + x)] = 0;
    return pixels;
}

struct PhasePoint {
    const char* name;
    int mode;
    History history;
    bool drawn;
    int x;
    int y;
};

class PhasePointTest : public WindowTest, public ::testing::WithParamInterface<PhasePoint> {};

}  // namespace

TEST_P(PhasePointTest, SetsOnePixelInTheColourOfTheIterationOrNothingOutsideThePlot) {
    const PhasePoint point = GetParam();
    Click(Form1->ButtonResetDead);
    const std::vector<Picture::Pixel> before = Form1->ClientPicture().Pixels();
    EXPECT_EQ(Plot(point.mode, 41, point.history), 0) << "a phase plot draws no repeat ticks";
    const std::vector<Picture::Pixel> after = Form1->ClientPicture().Pixels();
    int changed = 0;
    // The whole client picture is compared, so a stray pixel elsewhere in the window counts too.
    for (std::size_t i = 0; i < after.size(); ++i) changed += before[i] != after[i];
    if (point.drawn) {
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(PlotPixel(point.x, point.y), GenerationColour(41 + BirthColourOffset, BirthColourRange));
    } else {
        EXPECT_EQ(changed, 0);
    }
    EXPECT_FALSE(Form1->Label10->Visible());
}

// The cases sit on the edges. In mode 1 a new population of 2000 gives y = 400 - 400 = 0, still
// visible, while 2005 gives y = -1; an old population of 2000 gives x = 400, one column past the
// last; and 4 / 5 is 0 in whole numbers, so y = 400 is one row too low. In mode 2 {1000, 1000,
// 800} gives x = 200 + (800 - 1000) = 0 and y = 400 - 200 = 200.
INSTANTIATE_TEST_SUITE_P(
    Points, PhasePointTest,
    ::testing::Values(PhasePoint{"NewAgainstOld", 1, {1200, 1000}, true, 200, 160},
                      PhasePoint{"NewPopulationAboveTheTop", 1, {2005, 1000}, false},
                      PhasePoint{"HighestVisibleNewPopulation", 1, {2000, 1000}, true, 200, 0},
                      PhasePoint{"OldPopulationPastTheRightEdge", 1, {1000, 2000}, false},
                      PhasePoint{"PopulationBelowFiveUnderTheBottom", 1, {4, 1000}, false},
                      PhasePoint{"ChangeAgainstChange", 2, {980, 1000, 1050}, true, 250, 180},
                      PhasePoint{"OldChangeOfPlus200PastTheRightEdge", 2, {1000, 1000, 1200}, false},
                      PhasePoint{"OldChangeOfMinus200OnTheLeftEdge", 2, {1000, 1000, 800}, true, 0, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ThePopulationLineRunsFromThePenToTheNewPointWithoutIt) {
    Click(Form1->ButtonResetDead);
    TCanvas& canvas = *Form1->PaintBoxPopTime->Canvas();
    canvas.MoveTo(0, 250);
    // Iteration 401 gives x = 401 % 400 = 1, and 750 cells give y = 400 - 150 = 250. A line leaves
    // out its end point, so (1, 250) keeps the background colour until the next line starts there.
    Plot(0, 401, {750, 700});
    EXPECT_EQ(PlotPixel(0, 250), clBlack);
    EXPECT_EQ(PlotPixel(1, 250), clGray);
    EXPECT_EQ(canvas.PenPos(), (TPoint{1, 250}));
    EXPECT_EQ(PlotX, 1);
    EXPECT_EQ(PlotY, 250);
    EXPECT_TRUE(Form1->Label10->Visible());
    EXPECT_TRUE(Form1->Label5->Visible());
}

TEST_F(WindowTest, AfterAResetTheLineStartsInTheTopLeftCorner) {
    Click(Form1->ButtonResetDead);
    Plot(0, 1, {2000, 0});  // to (1, 0)
    EXPECT_EQ(PlotPixel(0, 0), clBlack);
    // 1990 / 5 = 398 gives y = 2. This line starts at (1, 0), which turns black now although the
    // line before left it out.
    Plot(0, 2, {1990, 2000});  // to (2, 2)
    EXPECT_EQ(PlotPixel(1, 0), clBlack);
    EXPECT_EQ(PlotPixel(2, 2), clGray);
}

TEST_F(WindowTest, ThePenIsKeptAcrossPhasePlotsAndJumpsLeftEvery400Iterations) {
    Click(Form1->ButtonResetDead);
    TCanvas& canvas = *Form1->PaintBoxPopTime->Canvas();
    // In this and the next population plot the second value differs from the first, so that no
    // repeat tick covers the pixels read below.
    Plot(0, 398, {1000, 1005});  // pen at (398, 200)
    Plot(1, 399, {990, 1000});
    Plot(2, 400, {980, 990, 1000});
    EXPECT_EQ(canvas.PenPos(), (TPoint{398, 200})) << "phase plots leave the population pen alone";
    Plot(0, 400, {1500, 980});  // PlotX 0: the pen jumps, nothing is drawn
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 100}));
    EXPECT_EQ(PlotPixel(0, 100), clGray);
    EXPECT_EQ(PlotPixel(398, 200), clGray);
    // The second 1500 is the one repeat. Its tick begins on the new point itself, so (1, 100) is
    // aqua instead of background.
    Plot(0, 401, {1500, 1500});  // the new curve continues over the old one
    EXPECT_EQ(PlotPixel(0, 100), clBlack);
    EXPECT_EQ(PlotPixel(1, 100), clAqua) << "one equal population gives an aqua tick";
}

TEST_F(WindowTest, TheLineIsCutAtThePlotEdges) {
    Click(Form1->ButtonResetDead);
    const std::vector<Picture::Pixel> outside = OutsidePlot();
    // 10000 / 5 = 2000 puts the end of this line at y = -1600. The later population of 0 ends at y
    // = 400, one row below the plot, so its line has to be cut after row 399.
    Plot(0, 1, {10000, 0});  // far above the top edge
    Form1->PaintBoxPopTime->Canvas()->MoveTo(399, 0);
    Plot(0, 399, {0, 0});  // along the right column down to the bottom edge
    EXPECT_EQ(OutsidePlot(), outside);
    EXPECT_EQ(PlotPixel(0, 0), clBlack);
    EXPECT_EQ(PlotPixel(399, 399), clBlack);
}

struct Ticks {
    const char* name;
    History history;
    TColor tick;  // clGray: no tick
    int count;
};

class TickTest : public WindowTest, public ::testing::WithParamInterface<Ticks> {};

// The expected count is one less than the number of equal populations beginning with the newest.
// Equal values after a break do not count: {1000, 999, 1000, 1000, 1000, 1000} gives 0.
TEST_P(TickTest, MarkTheLongestRunOfEqualPopulations) {
    const Ticks ticks = GetParam();
    Click(Form1->ButtonResetDead);
    // 1000 cells at iteration 11 give the point (11, 200), so the line from here is level and the
    // tick covers the ten rows 200 to 209 below it.
    Form1->PaintBoxPopTime->Canvas()->MoveTo(10, 200);
    EXPECT_EQ(Plot(0, 11, ticks.history), ticks.count);  // PlotY 200
    EXPECT_EQ(PlotPixel(11, 200), ticks.tick);
    EXPECT_EQ(PlotPixel(11, 209), ticks.tick);
    EXPECT_EQ(PlotPixel(11, 210), clGray);
    // The tick has to leave the pen on the data point and black again, because the next population
    // line starts from there with that pen.
    EXPECT_EQ(Form1->PaintBoxPopTime->Canvas()->PenPos(), (TPoint{11, 200}));
    EXPECT_EQ(Form1->PaintBoxPopTime->Canvas()->Pen.Color, clBlack);
    EXPECT_EQ(Form1->TrackBar1->Position(), FastPosition) << "the controller sets the speed, not the plot";
}

INSTANTIATE_TEST_SUITE_P(Runs, TickTest,
                         ::testing::Values(Ticks{"NoRepeat", {1000, 999, 1000, 1000, 1000, 1000}, clGray, 0},
                                           Ticks{"TwoInARow", {1000, 1000, 999, 1000, 1000, 1000}, clAqua, 1},
                                           Ticks{"ThreeInARow", {1000, 1000, 1000, 7, 1000, 1000}, clLime, 2},
                                           Ticks{"FourInARow", {1000, 1000, 1000, 1000, 7, 1000}, clYellow, 3},
                                           Ticks{"FiveInARow", {1000, 1000, 1000, 1000, 1000, 7}, clFuchsia, 4},
                                           Ticks{"SixInARow", {1000, 1000, 1000, 1000, 1000, 1000}, clWhite, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, RunDrawsTheAxesOfTheChosenPlotOverWhatIsThere) {
    Click(Form1->ButtonResetDead);
    // The pen goes from (0, 0) to (1, 200), so the upper half of this steep line lies in column 0;
    // the pixel (0, 50) read at the end belongs to it.
    Plot(0, 1, {1000, 0});  // the population curve stays under the phase plot
    ChoosePlot(2);
    ASSERT_EQ(Form1->RadioGroupShow->ItemIndex(), 2);
    Form1->PaintBoxPhasePopPop->Canvas()->SetPixel(200, 50, clYellow);
    ClickLater(Form1->ButtonStop);
    Click(Form1->ButtonRun);
    EXPECT_EQ(PlotMode, 2);
    EXPECT_EQ(PlotPixel(200, 50), clBlack) << "the vertical axis is drawn again over old points";
    EXPECT_EQ(PlotPixel(50, 200), clBlack);
    EXPECT_EQ(PlotPixel(10, 194), clGray) << "labels stand on an opaque grey box";
    EXPECT_EQ(PlotPixel(0, 50), clBlack) << "the population curve is still there";
    EXPECT_FALSE(Form1->Label10->Visible());
}

TEST_F(WindowTest, ThePopulationAxesEndBeforeTheCorner) {
    Click(Form1->ButtonResetDead);
    DrawPlotAxes(1);
    EXPECT_EQ(PlotPixel(0, 0), clBlack);
    EXPECT_EQ(PlotPixel(0, 398), clBlack);
    EXPECT_EQ(PlotPixel(398, 399), clBlack);
    // A line does not paint its end point, so the axis in the bottom row stops at x = 398.
    EXPECT_EQ(PlotPixel(399, 399), clGray);
}

TEST_F(WindowTest, ThePlotDrawsOverTheShownLegend) {
    Click(Form1->ButtonResetDead);
    Plot(0, 1, {100, 0});
    ASSERT_TRUE(Form1->Label10->Visible());
    const int labelRow = Form1->Label10->Top() + 6 - PlotRect().Top;
    Form1->PaintBoxPopTime->Canvas()->MoveTo(290, labelRow);
    // This population undoes the scaling: with labelRow at 30 it is 370 * 5 = 1850, and 400 - 1850
    // / 5 is 30 again. The line is therefore level from x = 290 and passes through the pixel read
    // below.
    Plot(0, 399, {(400 - labelRow) * 5, 0});
    EXPECT_EQ(PlotPixel(340, labelRow), clBlack);
}

namespace {

struct AxisLabel {
    const char* name;
    int mode;
    const char* text;
    int x;  // the top-left corner of its box in the plot
    int y;
};

void PrintTo(const AxisLabel& label, std::ostream* out) { *out << label.name; }

class AxisLabelTest : public WindowTest, public ::testing::WithParamInterface<AxisLabel> {};

}  // namespace

TEST_P(AxisLabelTest, ShowsItsTextOnABoxOfTheBrushColourAtItsPlace) {
    const AxisLabel label = GetParam();
    Click(Form1->ButtonResetDead);
    // A yellow plot, so that the label's box stands out from everything around it.
    const TRect plot = PlotRect();
    Form1->ClientPicture().Fill(plot.Left, plot.Top, plot.Right, plot.Bottom, clYellow);
    DrawPlotAxes(label.mode);

    // The same text drawn by a canvas of the same font and brush, alone on a yellow picture.
    const TCanvas& plotCanvas = *Form1->PaintBoxPhasePopPop->Canvas();
    // With a yellow brush the box could not be told from the filled plot around it.
    ASSERT_NE(plotCanvas.Brush.Color, clYellow);
    Picture alone;
    alone.Resize(plot.Width(), plot.Height(), clYellow);
    alone.SetDrawable(true);
    TCanvas canvas(alone, Form1->PlatformBackend(), alone.Rect());
    canvas.Font = plotCanvas.Font;
    canvas.Brush = plotCanvas.Brush;
    canvas.TextOut(label.x, label.y, label.text);

    const TSize size = Application->PlatformBackend().TextExtent(canvas.Font, label.text);
    const TRect box{label.x, label.y, label.x + size.Width, label.y + size.Height};
    ASSERT_FALSE(box.Empty());
    int ink = 0;
    // The box and a ring one pixel wide around it.
    for (int y = box.Top - 1; y <= box.Bottom; ++y)
        for (int x = box.Left - 1; x <= box.Right; ++x) {
            // The ring around a label near the edge may reach past the plot, where there is
            // nothing to compare.
            if (!alone.Rect().Contains(x, y)) continue;
            if (box.Contains(x, y)) {
                ASSERT_EQ(PlotPixel(x, y), alone.ColorAt(x, y)) << "pixel (" << x << ", " << y << ")";
                ink += alone.ColorAt(x, y) == canvas.Font.Color;
            } else {
                // The ring may show yellow or an axis, but the brush colour there means that the
                // box is larger than the measured text.
                ASSERT_NE(PlotPixel(x, y), canvas.Brush.Color) << "the box reaches (" << x << ", " << y << ")";
            }
        }
    // Two boxes without text would match as well, so at least one pixel must have the font colour.
    EXPECT_GT(ink, 0) << "the text has pixels of its own";
}

INSTANTIATE_TEST_SUITE_P(
    Labels, AxisLabelTest,
    ::testing::Values(AxisLabel{"NewPopTop", 1, "2000", 10, 10}, AxisLabel{"NewPopOrigin", 1, "0", 10, 380},
                      AxisLabel{"NewPopRight", 1, "2000", 360, 380}, AxisLabel{"NewDPopTop", 2, "+200", 185, 10},
                      AxisLabel{"NewDPopRight", 2, " +200 ", 360, 194}, AxisLabel{"NewDPopLeft", 2, " -200 ", 10, 194},
                      AxisLabel{"NewDPopBottom", 2, "-200", 187, 380}),
    [](const auto& info) { return std::string(info.param.name); });
