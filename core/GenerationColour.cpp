#include "core/GenerationColour.h"

#include <cstdint>

std::uint32_t GenerationColour(std::int64_t value, int range) {
    // The product is taken in 64 bits: wherever it fits in 32 bits the quotient is the same, and
    // beyond that point the last segment simply keeps cycling instead of overflowing.
    const std::int64_t v = value * 1792 / range;

    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    if (v < 256) {
        blue = v;
    } else if (v < 512) {
        green = v - 256;
        blue = 255;
    } else if (v < 768) {
        green = 255;
        blue = 255 - (v - 512);
    } else if (v < 1024) {
        red = v - 768;
        green = 255;
    } else if (v < 1280) {
        red = 255;
        green = 255 - (v - 1024);
    } else if (v < 1536) {
        red = 255;
        blue = v - 1280;
    } else {
        red = 255;
        green = v - 1536;
        blue = 255;
    }
    const auto channel = [](std::int64_t c) { return static_cast<std::uint32_t>(c & 0xFF); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

std::uint32_t BirthColour(std::int32_t iterationCount) {
    return GenerationColour(iterationCount + BirthColourOffset, BirthColourRange);
}
