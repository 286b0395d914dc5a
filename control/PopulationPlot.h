#pragma once

#include <cstdint>

// The x and y of the latest point of the population plot.
extern std::int32_t PlotX;
extern std::int32_t PlotY;

// The speed bar's position once six equal populations in a row have been plotted.
constexpr int RepeatSpeed = 100;

// The axes and labels of the phase plot chosen by PlotMode; nothing for the population plot.
void DrawPlotAxes();
// The point or segment of the latest iteration in the plot chosen by PlotMode.
void PlotPopulation();
