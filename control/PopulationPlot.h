#pragma once

#include <array>
#include <cstdint>

// The x and y of the latest point of the population plot.
extern std::int32_t PlotX;
extern std::int32_t PlotY;

// The populations after the latest iteration ([0]) and the five before it.
using PopulationRecord = std::array<std::int32_t, 6>;

// The most repeat ticks the population plot draws: all five populations before the latest equal it.
constexpr int MostRepeatTicks = 5;

// The axes and labels of the phase plot of this mode (1 or 2); nothing for the population plot (0).
void DrawPlotAxes(std::int32_t plotMode);
// The point or segment of the latest iteration, iterationCount, in the plot of this mode. Returns
// the repeat ticks it drew, one for each population before the latest that equals it in a row
// (0 to MostRepeatTicks); the phase plots draw none.
int PlotPopulation(std::int32_t plotMode, std::int32_t iterationCount, const PopulationRecord& history);
