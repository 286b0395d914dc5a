/*
 * Checks that the census counts a creature only where its whole window matches, live cells and
 * dead ring alike, on a world whose edges join. Handmade worlds with known totals come first;
 * random and evolved worlds follow, where CountCreatures must agree with the reference
 * CountCreaturesPlain. Tests write the global World through SetAlive, FillRandom or
 * RunGenerations, and the counts then read it. Placed turns a template into live cells, and Only
 * builds the totals expected for a single kind.
 */
#include "core/CreatureCensus.h"
#include "core/LifeRule.h"
#include "tests/core/WorldTestSupport.h"
#include "tests/reference/PlainCensus.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
int KindOf(const std::string& name) {
    for (int k = 0; k < CreatureKinds; ++k) {
        if (name == CreatureTemplates[k].Name) {
            return k;
        }
    }
    // Callers index with the result unchecked, so they must pass a name that is in the table.
    return -1;
}

CreatureTotals Only(const std::string& name, int count) {
    CreatureTotals totals{};
    totals[KindOf(name)] = count;
    return totals;
}

// The live cells of a creature whose window has its top-left corner at (x, y).
std::vector<Cell> Placed(const CreatureTemplate& creature, int x, int y) {
    std::vector<Cell> cells;
    for (int j = 0; j < creature.Height; ++j) {
        for (int i = 0; i < creature.Width; ++i) {
            if (creature.Cells[j * creature.Width + i] == 1) {
                // Wrapping lets a window start near the edge: the Block at (98, 98) has its live
                // cells at offsets 1 and 2, which become 99 and 0.
                cells.push_back({WrapIndex(x + i), WrapIndex(y + j)});
            }
        }
    }
    return cells;
}

std::vector<Cell> Joined(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CensusCase {
    std::string name;
    std::vector<Cell> live;
    CreatureTotals totals;
};

void PrintTo(const CensusCase& census, std::ostream* out) { *out << census.name; }

std::vector<CensusCase> CensusCases() {
    std::vector<CensusCase> cases;
    for (const CreatureTemplate& creature : CreatureTemplates) {
        // These corners put the live cells across the edge, or the ring where the creature is one cell wide.
        const int acrossX = WorldSize - 1 - (creature.Width - 1) / 2;
        // A window 4 cells high starts at 99 - 1 = 98, putting live rows at 99 and 0. One of 3
        // also starts at 98, but its live row is 99 and its ring falls on row 0.
        const int acrossY = WorldSize - 1 - (creature.Height - 1) / 2;
        const std::string name = creature.Name;
        cases.push_back({name + "Alone", Placed(creature, 40, 40), Only(name, 1)});
        cases.push_back({name + "AcrossLeftRightEdge", Placed(creature, acrossX, 40), Only(name, 1)});
        cases.push_back({name + "AcrossTopBottomEdge", Placed(creature, 40, acrossY), Only(name, 1)});
        cases.push_back({name + "AcrossCorner", Placed(creature, acrossX, acrossY), Only(name, 1)});
    }
    const CreatureTemplate& block = CreatureTemplates[KindOf("Block")];
    const std::vector<Cell> middleBlock = Placed(block, 40, 40);
    const std::vector<Cell> cornerBlock = Placed(block, 98, 98);
    cases.push_back({"BlockOnTheFourCorners", cornerBlock, Only("Block", 1)});
    // The block's live cells are (41, 41) to (42, 42) and its ring runs through 40 and 43. One
    // live ring cell, at a side or a corner, is enough to spoil the match.
    cases.push_back({"BlockWithRingSideAlive", Joined(middleBlock, {{40, 42}}), {}});
    cases.push_back({"BlockWithRingCornerAlive", Joined(middleBlock, {{43, 43}}), {}});
    // This window covers 98, 99, 0 and 1 both ways, so (1, 1) is its far ring corner.
    cases.push_back({"BlockWithWrappedRingCornerAlive", Joined(cornerBlock, {{1, 1}}), {}});
    // Column 39 is just outside the window, so the block still counts and the lone cell adds
    // nothing.
    cases.push_back({"BlockWithCellTwoAwaySideways", Joined(middleBlock, {{39, 41}}), Only("Block", 1)});
    cases.push_back({"BlockWithCellTwoAwayDiagonally", Joined(middleBlock, {{44, 44}}), Only("Block", 1)});
    // The windows cover columns 40 to 43 and 43 to 46. The shared column 43 is dead in both, so
    // both blocks count.
    cases.push_back({"TwoBlocksSharingADeadColumn", Joined(middleBlock, Placed(block, 43, 40)), Only("Block", 2)});
    // Here the second block's live columns are 43 and 44; each block lies in the other's ring and
    // neither counts.
    cases.push_back({"TwoTouchingBlocks", Joined(middleBlock, Placed(block, 42, 40)), {}});
    cases.push_back({"Glider", {{41, 40}, {42, 41}, {40, 42}, {41, 42}, {42, 42}}, {}});
    // The pond is stable and isolated, yet has no template, so it must leave the totals at zero.
    cases.push_back({"Pond", {{41, 40}, {42, 40}, {40, 41}, {43, 41}, {40, 42}, {43, 42}, {41, 43}, {42, 43}}, {}});
    cases.push_back({"AllDead", {}, {}});
    std::vector<Cell> everything;
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            everything.push_back({x, y});
        }
    }
    cases.push_back({"AllAlive", everything, {}});
    return cases;
}

using CensusTest = WorldTestWithParam<CensusCase>;

TEST_P(CensusTest, CountsExactlyTheIsolatedCreatures) {
    SetAlive(GetParam().live);
    EXPECT_EQ(CountCreatures(), GetParam().totals);
    // Holding the reference to the handmade totals as well gives the later comparisons with it
    // their worth.
    EXPECT_EQ(CountCreaturesPlain(), GetParam().totals);
}

INSTANTIATE_TEST_SUITE_P(Worlds, CensusTest, ::testing::ValuesIn(CensusCases()),
                         [](const auto& info) { return info.param.name; });

using CensusRunTest = WorldTest;

TEST_F(CensusRunTest, BlinkerCountsInBothPhases) {
    // The bar's live cells are column 11, rows 71 to 73. One generation turns them into row 72,
    // columns 10 to 12.
    SetAlive(Placed(CreatureTemplates[KindOf("VBar")], 10, 70));
    EXPECT_EQ(CountCreatures(), Only("VBar", 1));
    RunGenerations(1);
    EXPECT_EQ(CountCreatures(), Only("HBar", 1));
}

void EvolvedSoup(unsigned seed, int generations) {
    FillRandom(World, 0.5, seed);
    RunGenerations(generations);
}

TEST_F(CensusRunTest, UnchangedWorldGivesTheSameTotalsTwiceAndStaysUnchanged) {
    EvolvedSoup(3, 300);
    // A copy, so that the last check can tell whether counting altered the world.
    const WorldGrid world = World;
    const CreatureTotals first = CountCreatures();
    EXPECT_EQ(CountCreatures(), first);
    EXPECT_TRUE(SameGrid(World, world));
}

TEST_F(CensusRunTest, ColumnDoneReceivesRunningTotalsAfterEveryColumn) {
    EvolvedSoup(4, 300);
    std::vector<CreatureTotals> expected;
    CreatureTotals running{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            for (int k = 0; k < CreatureKinds; ++k) {
                const CreatureTemplate& creature = CreatureTemplates[k];
                // MatchTemplate gives the number of equal cells, so a creature is present only
                // when that reaches the full window size.
                running[k] += MatchTemplate(creature, x, y) == creature.Width * creature.Height ? 1 : 0;
            }
        }
        // One snapshot per column x, taken after its last row: 100 entries, of which the last
        // equals the final totals.
        expected.push_back(running);
    }
    // With no creature in the soup, both lists would hold nothing but zeros and agreement would
    // prove little.
    ASSERT_NE(running, CreatureTotals{}) << "the soup should hold some creatures";

    std::vector<CreatureTotals> reported;
    const CreatureTotals totals = CountCreatures([&](const CreatureTotals& t) { reported.push_back(t); });
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(totals, running);
}

TEST_F(CensusRunTest, MatchTemplateCountsEqualCellsOfTheWrappedWindow) {
    const CreatureTemplate& block = CreatureTemplates[KindOf("Block")];
    SetAlive(Placed(block, 98, 98));
    EXPECT_EQ(MatchTemplate(block, 98, 98), 16);
    // Shifted by one column, the window sees two live cells in its ring and misses two of its own.
    EXPECT_EQ(MatchTemplate(block, 97, 98), 12);
    // (1, 1) is a ring corner of the window at (98, 98), so one of the 16 cells stops matching.
    World[1][1] = 1;
    EXPECT_EQ(MatchTemplate(block, 98, 98), 15);
}

using RandomCensusTest = WorldTestWithParam<int>;

TEST_P(RandomCensusTest, EqualsThePlainScanOnRandomWorlds) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        // The parameter is a percentage: 3 becomes a density of 0.03.
        FillRandom(World, GetParam() / 100.0, seed);
        ASSERT_EQ(CountCreatures(), CountCreaturesPlain()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, RandomCensusTest, ::testing::Values(0, 1, 3, 8, 15, 25, 50, 75, 100),
                         [](const auto& info) { return "Percent" + std::to_string(info.param); });

using EvolvedCensusTest = WorldTestWithParam<int>;

TEST_P(EvolvedCensusTest, EqualsThePlainScanOnEvolvedSoups) {
    for (unsigned seed = 10; seed < 13; ++seed) {
        // EvolvedSoup refills the world each time, so generations do not add up from seed to seed.
        EvolvedSoup(seed, GetParam());
        ASSERT_EQ(CountCreatures(), CountCreaturesPlain()) << "seed " << seed;
    }
}

// Soups settle into still lifes and blinkers as they age, so the late generations offer the counts
// more isolated creatures.
INSTANTIATE_TEST_SUITE_P(Generations, EvolvedCensusTest, ::testing::Values(1, 10, 100, 1000),
                         [](const auto& info) { return "After" + std::to_string(info.param); });
}  // namespace
