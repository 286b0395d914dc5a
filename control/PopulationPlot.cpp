/*
 * Draws the latest iteration in the plot chosen by the mode and the axes of the phase plots. The
 * population curve is drawn with LineTo from wherever the canvas pen was left, so the pen position
 * carries over between calls. DrawRepeatTicks relies on that pen and on PlotX and PlotY being set
 * first.
 */
#include "control/PopulationPlot.h"

#include <array>

#include "control/SimulationControls.h"
#include "core/GenerationColour.h"
#include "platform/TCanvas.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"

std::int32_t PlotX = 0;
std::int32_t PlotY = 0;

namespace {

constexpr int PlotSize = 400;
constexpr int TickLength = 10;
// The tick for a population that stayed the same k + 1 iterations in a row.
constexpr std::array<TColor, MostRepeatTicks> TickColours = {clAqua, clLime, clYellow, clFuchsia, clWhite};

void ShowLegend(bool visible) {
    for (TLabel* label : Controls().Legend) label->SetVisible(visible);
}

void DrawPopulationAxes(TCanvas& canvas) {
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, 399);
    canvas.LineTo(399, 399);
    canvas.TextOut(10, 10, "2000");
    canvas.TextOut(10, 380, "0");
    canvas.TextOut(360, 380, "2000");
}

void DrawChangeAxes(TCanvas& canvas) {
    canvas.MoveTo(0, 200);
    canvas.LineTo(400, 200);
    canvas.MoveTo(200, 0);
    canvas.LineTo(200, 400);
    canvas.TextOut(185, 10, "+200");
    canvas.TextOut(360, 194, " +200 ");
    canvas.TextOut(10, 194, " -200 ");
    canvas.TextOut(187, 380, "-200");
}

int DrawRepeatTicks(TCanvas& canvas, const PopulationRecord& p) {
    // Stops at the first population that differs: 50, 50, 50, 40 draws two ticks, aqua then lime,
    // and returns 2. The ticks share one place, and moving back after each leaves the pen on the
    // curve for the next segment. With six entries k - 1 is at most 4, the last colour.
    std::size_t k = 1;
    for (; k < p.size() && p[0] == p[k]; ++k) {
        canvas.Pen.Color = TickColours[k - 1];
        canvas.LineTo(PlotX, PlotY + TickLength);
        canvas.MoveTo(PlotX, PlotY);
        canvas.Pen.Color = clBlack;
    }
    return static_cast<int>(k - 1);
}

}  // namespace

void DrawPlotAxes(std::int32_t plotMode) {
    TCanvas& canvas = *Controls().PaintBoxPhasePopPop->Canvas();
    if (plotMode == 1) DrawPopulationAxes(canvas);
    if (plotMode == 2) DrawChangeAxes(canvas);
}

int PlotPopulation(std::int32_t plotMode, std::int32_t iterationCount, const PopulationRecord& p) {
    PlotX = iterationCount % PlotSize;
    // Five cells make one pixel, and y grows downwards: 0 gives 400, 1000 gives 200 and 2000 gives
    // 0.
    PlotY = PlotSize - p[0] / 5;
    if (plotMode == 1) {
        ShowLegend(false);
        // A steady population falls on the diagonal: 1000 after 1000 is drawn at (200, 200).
        Controls().PaintBoxPhasePopPop->Canvas()->SetPixel(p[1] / 5, PlotSize - p[0] / 5, BirthColour(iterationCount));
    }
    if (plotMode == 2) {
        ShowLegend(false);
        Controls().PaintBoxPhasePopPop->Canvas()->SetPixel(200 + (p[2] - p[1]), PlotSize - (200 + (p[1] - p[0])),
                                                           BirthColour(iterationCount));
    }
    if (plotMode != 0) return 0;
    TCanvas& canvas = *Controls().PaintBoxPopTime->Canvas();
    // Every 400 iterations x returns to 0; without this move a line would cross the whole plot
    // from the right edge.
    if (PlotX == 0) canvas.MoveTo(0, PlotY);
    canvas.LineTo(PlotX, PlotY);
    ShowLegend(true);
    return DrawRepeatTicks(canvas, p);
}
