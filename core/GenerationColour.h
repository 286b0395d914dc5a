#pragma once

#include <cstdint>

// The ramp black, blue, cyan, green, yellow, red, magenta, white that marks cells and plot points
// by the iteration they belong to. The result is laid out 0x00BBGGRR. range must be positive.
// Past the point where value x 1792 leaves 32 bits the ramp keeps cycling from magenta to white.
std::uint32_t GenerationColour(std::int64_t value, int range);

// Births in the world view and points of the phase plots take the colour of the ramp at the
// iteration count plus BirthColourOffset, over BirthColourRange iterations.
constexpr std::int64_t BirthColourOffset = 300;
constexpr int BirthColourRange = 3000;

// That colour for the iteration count.
std::uint32_t BirthColour(std::int32_t iterationCount);
