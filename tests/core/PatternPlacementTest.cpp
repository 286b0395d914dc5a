/*
 * Checks that PatternWorld places a pattern's cells in an otherwise dead world, at the named
 * corner or, without one, with its box centred. The whole grid is compared, so a stray live cell
 * fails the test just as a missing one does.
 */
#include "core/PatternPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
struct PlacementCase {
    const char* name;
    Pattern pattern;
    std::vector<std::pair<int, int>> live;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.name; }

class PatternPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PatternPlacementTest, PutsTheCellsAtTheCornerAndNothingElse) {
    WorldGrid expected{};
    for (const auto& [x, y] : GetParam().live) expected[x][y] = 1;
    EXPECT_EQ(PatternWorld(GetParam().pattern), expected);
}

const std::vector<PatternCell> Glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// Placement adds the corner to each cell and wraps at 100: with corner (98, 99), glider cell (2,
// 1) reaches (100, 100) and must land on (0, 0). The empty pattern must give a world without live
// cells.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternPlacementTest,
    ::testing::Values(
        PlacementCase{
            "NamedCorner", {3, 3, Glider, PatternCell{10, 20}}, {{11, 20}, {12, 21}, {10, 22}, {11, 22}, {12, 22}}},
        PlacementCase{
            "NamedCornerWraps", {3, 3, Glider, PatternCell{98, 99}}, {{99, 99}, {0, 0}, {98, 1}, {99, 1}, {0, 1}}},
        // (100 - 3) div 2 = 48 on both axes.
        PlacementCase{
            "CentredOddBox", {3, 3, Glider, std::nullopt}, {{49, 48}, {50, 49}, {48, 50}, {49, 50}, {50, 50}}},
        // The box decides, dead margins included: (100 - 6) div 2 = 47 and (100 - 1) div 2 = 49.
        PlacementCase{"CentredBoxWithDeadMargin", {6, 1, {{5, 0}}, std::nullopt}, {{52, 49}}},
        PlacementCase{"WholeWorldBox", {100, 100, {{0, 0}, {99, 99}}, std::nullopt}, {{0, 0}, {99, 99}}},
        PlacementCase{"Empty", {0, 0, {}, std::nullopt}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
