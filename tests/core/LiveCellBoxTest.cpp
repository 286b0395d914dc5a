/*
 * Checks that LiveCellBox gives the smallest box around the live cells of a world whose edges
 * join. Each case lists live cells; the test sets them in a dead grid and compares the box, given
 * as x, y, width and height.
 */
#include "core/LiveCellBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
struct BoxCase {
    const char* name;
    std::vector<std::pair<int, int>> live;
    WorldBox box;
};

std::vector<std::pair<int, int>> FullRow(int y) {
    std::vector<std::pair<int, int>> row;
    for (int x = 0; x < WorldSize; ++x) row.push_back({x, y});
    return row;
}

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

class LiveCellBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LiveCellBoxTest, IsTheSmallestBoxAroundTheTorus) {
    WorldGrid grid{};
    for (const auto& [x, y] : GetParam().live) grid[x][y] = 1;
    EXPECT_EQ(LiveCellBox(grid), GetParam().box);
}

// On each axis the box is what remains outside the longest dead run. Live x of 0, 30 and 90 leave
// runs of 29, 59 and 9, so the box starts at 90 and is 100 - 59 = 41 wide.
INSTANTIATE_TEST_SUITE_P(
    Worlds, LiveCellBoxTest,
    ::testing::Values(BoxCase{"AllDead", {}, {0, 0, 0, 0}}, BoxCase{"OneCell", {{7, 93}}, {7, 93, 1, 1}},
                      BoxCase{"Inside", {{10, 20}, {12, 25}, {11, 22}}, {10, 20, 3, 6}},
                      BoxCase{"AcrossTheRightEdge", {{98, 5}, {0, 6}, {1, 5}}, {98, 5, 4, 2}},
                      BoxCase{"AcrossTheBottomEdge", {{40, 99}, {41, 0}}, {40, 99, 2, 2}},
                      BoxCase{"GliderAcrossTheCorner", {{0, 99}, {1, 0}, {99, 1}, {0, 1}, {1, 1}}, {99, 99, 3, 3}},
                      BoxCase{"EqualGapsStartAtTheSmallest", {{0, 0}, {50, 50}}, {0, 0, 51, 51}},
                      BoxCase{"LargestGapInTheMiddle", {{0, 0}, {30, 0}, {90, 0}}, {90, 0, 41, 1}},
                      BoxCase{"FullRow", FullRow(3), {0, 3, 100, 1}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
