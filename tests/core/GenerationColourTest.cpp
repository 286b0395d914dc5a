#include "core/GenerationColour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {
struct ColourCase {
    const char* name;
    std::int64_t value;
    int range;
    std::uint32_t colour;
};

void PrintTo(const ColourCase& colour, std::ostream* out) { *out << colour.value << " of " << colour.range; }

class GenerationColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(GenerationColourTest, GivesTheRampColour) {
    EXPECT_EQ(GenerationColour(GetParam().value, GetParam().range), GetParam().colour)
        << std::hex << "got 0x" << GenerationColour(GetParam().value, GetParam().range);
}

// With range 1792 the value is v itself, so these are the two ends of every segment.
INSTANTIATE_TEST_SUITE_P(
    SegmentEnds, GenerationColourTest,
    ::testing::Values(ColourCase{"BlackStart", 0, 1792, 0x000000}, ColourCase{"BlueEnd", 255, 1792, 0xFF0000},
                      ColourCase{"CyanStart", 256, 1792, 0xFF0000}, ColourCase{"CyanEnd", 511, 1792, 0xFFFF00},
                      ColourCase{"GreenStart", 512, 1792, 0xFFFF00}, ColourCase{"GreenEnd", 767, 1792, 0x00FF00},
                      ColourCase{"YellowStart", 768, 1792, 0x00FF00}, ColourCase{"YellowEnd", 1023, 1792, 0x00FFFF},
                      ColourCase{"RedStart", 1024, 1792, 0x00FFFF}, ColourCase{"RedEnd", 1279, 1792, 0x0000FF},
                      ColourCase{"MagentaStart", 1280, 1792, 0x0000FF}, ColourCase{"MagentaEnd", 1535, 1792, 0xFF00FF},
                      ColourCase{"WhiteStart", 1536, 1792, 0xFF00FF}, ColourCase{"WhiteEnd", 1791, 1792, 0xFFFFFF},
                      ColourCase{"SecondMagenta", 1792, 1792, 0xFF00FF}),
    [](const auto& info) { return std::string(info.param.name); });

// value = iteration + 300 over range 3000, the way births are coloured.
INSTANTIATE_TEST_SUITE_P(
    Iterations, GenerationColourTest,
    ::testing::Values(
        ColourCase{"ValueZero", 0, 3000, 0x000000}, ColourCase{"Iteration0", 300, 3000, 0xB30000},
        ColourCase{"Iteration100", 400, 3000, 0xEE0000}, ColourCase{"Iteration1000", 1300, 3000, 0x00FF08},
        ColourCase{"Iteration2000", 2300, 3000, 0x5D00FF}, ColourCase{"Iteration2699", 2999, 3000, 0xFFFFFF},
        ColourCase{"Iteration2700", 3000, 3000, 0xFF00FF}, ColourCase{"Iteration3000", 3300, 3000, 0xFFB3FF},
        // 1,200,300 x 1792 / 3000 = 716,979; green = (716,979 - 1536) mod 256 = 179.
        ColourCase{"Iteration1200000", 1'200'300, 3000, 0xFFB3FF},
        // 2,000,000,300 x 1792 / 3000 = 1,194,666,845; green = (v - 1536) mod 256 = 93.
        ColourCase{"Iteration2000000000", 2'000'000'300, 3000, 0xFF5DFF},
        // Past 32 bits: 3,000,000,300 x 1792 / 3000 = 1,792,000,179; green = (v - 1536) mod 256 = 179.
        ColourCase{"Iteration3000000000", 3'000'000'300, 3000, 0xFFB3FF}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerationColourCycle, KeepsCyclingAcrossTheEndOf32BitProducts) {
    // value x 1792 first leaves 32 bits at 1,198,373: around it the colour must stay magenta to
    // white with green climbing by at most one step per value and wrapping from 255 to 0.
    std::uint32_t previous = GenerationColour(1'197'000, 3000);
    int wraps = 0;
    for (int value = 1'197'001; value <= 1'200'000; ++value) {
        const std::uint32_t colour = GenerationColour(value, 3000);
        ASSERT_EQ(colour & 0xFF00FF, 0xFF00FFu) << "value " << value;
        const unsigned step = (((colour >> 8) & 0xFF) - ((previous >> 8) & 0xFF)) & 0xFF;
        ASSERT_LE(step, 1u) << "value " << value;
        wraps += ((colour >> 8) & 0xFF) < ((previous >> 8) & 0xFF) ? 1 : 0;
        previous = colour;
    }
    // 3000 values span 3000 x 1792 / 3000 = 1792 steps of v, seven turns of the 256-step cycle.
    EXPECT_EQ(wraps, 7);
}
}  // namespace
