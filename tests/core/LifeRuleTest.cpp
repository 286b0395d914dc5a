/*
 * Tests the Life rule on a world of 100 by 100 cells whose edges join. Small tables pin down the
 * rule, index wrapping and neighbour counts; random worlds are then compared with a plain
 * reference over many generations. A generation takes two steps on shared grids:
 * ComputeNextGeneration fills NextWorld from World, and CommitGeneration copies NextWorld into
 * World and reports the changed cells to the listener. Tests that check a commit therefore work
 * out the expected events before it overwrites World, or from a copy.
 */
#include "core/LifeRule.h"
#include "tests/core/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Offsets are written as coordinates on the torus, so 99 stands for -1. For centre (50, 50) the
// first entry gives 149, which WrapIndex must bring to 49.
const std::vector<Cell> NeighboursOfOrigin = {{99, 99}, {99, 0}, {99, 1}, {0, 99}, {0, 1}, {1, 99}, {1, 0}, {1, 1}};

struct RuleCase {
    const char* name;
    bool alive;
    int neighbours;
    int next;
};

void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.name; }

using RuleTest = WorldTestWithParam<RuleCase>;

TEST_P(RuleTest, NextValueFollowsTheTable) {
    const RuleCase& rule = GetParam();
    // The corner exercises the wrap of every neighbour; the middle needs none.
    for (const Cell centre : {Cell{0, 0}, Cell{50, 50}}) {
        ClearGrids();
        World[centre.x][centre.y] = rule.alive ? 1 : 0;
        for (int k = 0; k < rule.neighbours; ++k) {
            World[WrapIndex(centre.x + NeighboursOfOrigin[k].x)][WrapIndex(centre.y + NeighboursOfOrigin[k].y)] = 1;
        }
        // Checked first, so that a wrongly placed neighbour stops the test here and is not
        // mistaken for a wrong rule.
        ASSERT_EQ(CountNeighbours(centre.x, centre.y), rule.neighbours);
        ComputeNextGeneration();
        EXPECT_EQ(NextWorld[centre.x][centre.y], rule.next) << "centre (" << centre.x << ", " << centre.y << ")";
    }
}

// Covers both states with each count from 0 to 8, 18 cases in all; only dead with 3, alive with 2
// and alive with 3 give 1.
INSTANTIATE_TEST_SUITE_P(B3S23, RuleTest,
                         ::testing::Values(RuleCase{"Dead0Stays", false, 0, 0}, RuleCase{"Dead1Stays", false, 1, 0},
                                           RuleCase{"Dead2Stays", false, 2, 0}, RuleCase{"Dead3IsBorn", false, 3, 1},
                                           RuleCase{"Dead4Stays", false, 4, 0}, RuleCase{"Dead5Stays", false, 5, 0},
                                           RuleCase{"Dead6Stays", false, 6, 0}, RuleCase{"Dead7Stays", false, 7, 0},
                                           RuleCase{"Dead8Stays", false, 8, 0}, RuleCase{"Alive0Dies", true, 0, 0},
                                           RuleCase{"Alive1Dies", true, 1, 0}, RuleCase{"Alive2Survives", true, 2, 1},
                                           RuleCase{"Alive3Survives", true, 3, 1}, RuleCase{"Alive4Dies", true, 4, 0},
                                           RuleCase{"Alive5Dies", true, 5, 0}, RuleCase{"Alive6Dies", true, 6, 0},
                                           RuleCase{"Alive7Dies", true, 7, 0}, RuleCase{"Alive8Dies", true, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    int index;
    int wrapped;
};

void PrintTo(const WrapCase& wrap, std::ostream* out) { *out << wrap.index; }

class WrapIndexTest : public ::testing::TestWithParam<WrapCase> {};

// Negative indices matter because % in C++ keeps the sign: -1 % 100 is -1, which would index
// outside the grid, while the table demands 99.
TEST_P(WrapIndexTest, BringsIndexOntoTheTorus) { EXPECT_EQ(WrapIndex(GetParam().index), GetParam().wrapped); }

INSTANTIATE_TEST_SUITE_P(Indices, WrapIndexTest,
                         ::testing::Values(WrapCase{"MinusHundred", -100, 0}, WrapCase{"MinusOne", -1, 99},
                                           WrapCase{"Zero", 0, 0}, WrapCase{"NinetyNine", 99, 99},
                                           WrapCase{"Hundred", 100, 0}, WrapCase{"HundredFour", 104, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

using LifeRuleTest = WorldTest;

// Keeps one live cell at a time and moves it over the grid, so the count at the origin must be 1
// for the eight listed cells and 0 elsewhere. The origin is skipped here; the Alive0Dies case
// shows that a cell does not count itself.
TEST_F(LifeRuleTest, NeighboursOfOriginAreExactlyTheEightAround) {
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (x == 0 && y == 0) {
                continue;
            }
            World[x][y] = 1;
            const bool listed =
                std::find(NeighboursOfOrigin.begin(), NeighboursOfOrigin.end(), Cell{x, y}) != NeighboursOfOrigin.end();
            EXPECT_EQ(CountNeighbours(0, 0), listed ? 1 : 0) << "live cell (" << x << ", " << y << ")";
            World[x][y] = 0;
        }
    }
}

TEST_F(LifeRuleTest, RowAcrossTheSideEdgesOscillates) {
    // Three in a row centred on (99, 50). The lists are in the order of x and then y, in which
    // LiveCells must return them, so x = 0 comes before 98 though it lies to the right of 99 on
    // the torus.
    const std::vector<Cell> horizontal = {{0, 50}, {98, 50}, {99, 50}};
    const std::vector<Cell> vertical = {{99, 49}, {99, 50}, {99, 51}};
    SetAlive(horizontal);
    RunGenerations(1);
    EXPECT_EQ(LiveCells(World), vertical);
    RunGenerations(1);
    EXPECT_EQ(LiveCells(World), horizontal);
}

TEST_F(LifeRuleTest, AllAliveDiesInOneGenerationReportingEveryCell) {
    for (auto& column : World) {
        column.fill(1);
    }
    RecordingListener listener;
    SetWorldListener(&listener);
    RunGenerations(1);
    EXPECT_EQ(CountPopulation(), 0);
    ASSERT_EQ(listener.events.size(), 10000u);
    for (std::size_t k = 0; k < listener.events.size(); ++k) {
        // Turns the event's position back into a cell in scan order: k = 1234 gives x = 12 and y =
        // 34.
        const CellEvent expected{false, static_cast<int>(k) / WorldSize, static_cast<int>(k) % WorldSize, 0};
        ASSERT_EQ(listener.events[k], expected) << "event " << k;
    }
}

TEST_F(LifeRuleTest, AllDeadStaysDeadAndReportsNothing) {
    RecordingListener listener;
    SetWorldListener(&listener);
    RunGenerations(3);
    EXPECT_EQ(CountPopulation(), 0);
    EXPECT_TRUE(listener.events.empty());
}

// No compute runs here. Both grids are filled by hand, so the commit has to find the differences
// from the grids themselves.
TEST_F(LifeRuleTest, CommitCopiesAndReportsExactlyTheChangedCellsInScanOrder) {
    FillRandom(World, 0.3, 11);
    FillRandom(NextWorld, 0.3, 12);
    const WorldGrid before = World;
    std::vector<CellEvent> expected;
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (before[x][y] != NextWorld[x][y]) {
                expected.push_back({false, x, y, NextWorld[x][y]});
            }
        }
    }
    RecordingListener listener;
    SetWorldListener(&listener);
    CommitGeneration(0);
    EXPECT_EQ(listener.events, expected);
    EXPECT_TRUE(SameGrid(World, NextWorld));
}

// What may be written between computing a generation and committing it: the tests and the
// program write both grids directly, and a compute may be left without its commit.
struct WriteCase {
    const char* name;
    void (*write)();
};

void PrintTo(const WriteCase& write, std::ostream* out) { *out << write.name; }

void Flip(WorldGrid& grid, int x, int y) { grid[x][y] = 1 - grid[x][y]; }

// Since a cell is 0 or 1, flipping it in one grid turns a difference into a match or a match into
// a difference. Flipping it in both keeps a difference but swaps the value to report: 0 in World
// and 1 in NextWorld become 1 and 0, so the event must carry 0. When the grids are made equal, the
// commit must report nothing, whatever the compute had found.
const WriteCase WritesBetween[] = {
    {"Nothing", [] {}},
    {"ToggleCell",
     [] {
         ToggleCell(10, 10);
         ToggleCell(50, 50);
     }},
    {"NextWorldCells",
     [] {
         Flip(NextWorld, 0, 0);
         Flip(NextWorld, 37, 63);
         Flip(NextWorld, 99, 99);
     }},
    {"WorldCells",
     [] {
         Flip(World, 0, 99);
         Flip(World, 64, 64);
     }},
    {"SameCellOfBothGrids",
     [] {
         Flip(World, 12, 34);
         Flip(NextWorld, 12, 34);
     }},
    {"WholeNextWorld", [] { FillRandom(NextWorld, 0.5, 61); }},
    {"WholeWorld", [] { FillRandom(World, 0.5, 62); }},
    {"BothGridsMadeEqual",
     [] {
         FillRandom(World, 0.2, 63);
         NextWorld = World;
     }},
    {"StaleComputeThenBothGridsFilled",
     [] {
         FillRandom(World, 0.3, 64);
         FillRandom(NextWorld, 0.3, 65);
     }},
};

using WriteBetweenTest = WorldTestWithParam<WriteCase>;

TEST_P(WriteBetweenTest, CommitCopiesAndReportsWhatDiffersWhenItRuns) {
    FillRandom(World, 0.4, 60);
    ComputeNextGeneration();
    GetParam().write();
    // Taken after the write, so the expected events follow the grids as the commit will find them.
    // The copy also lets the last check show that the commit leaves NextWorld alone.
    const WorldGrid next = NextWorld;
    std::vector<CellEvent> expected;
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (World[x][y] != next[x][y]) {
                expected.push_back({false, x, y, next[x][y]});
            }
        }
    }
    RecordingListener listener;
    SetWorldListener(&listener);
    CommitGeneration(0);
    EXPECT_EQ(listener.events, expected);
    EXPECT_TRUE(SameGrid(World, next));
    EXPECT_TRUE(SameGrid(NextWorld, next));
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteBetweenTest, ::testing::ValuesIn(WritesBetween),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifeRuleTest, ToggleTwiceRestoresAndTouchesNothingElse) {
    FillRandom(World, 0.5, 3);
    FillRandom(NextWorld, 0.5, 4);
    FillRandom(SavedWorld, 0.5, 5);
    const WorldGrid world = World;
    const WorldGrid next = NextWorld;
    const WorldGrid saved = SavedWorld;
    ToggleCell(99, 0);
    EXPECT_EQ(World[99][0], 1 - world[99][0]);
    EXPECT_EQ(CountPopulation(), static_cast<int>(LiveCells(world).size()) + (world[99][0] == 0 ? 1 : -1));
    ToggleCell(99, 0);
    EXPECT_TRUE(SameGrid(World, world));
    EXPECT_TRUE(SameGrid(NextWorld, next));
    EXPECT_TRUE(SameGrid(SavedWorld, saved));
}

using DensityTest = WorldTestWithParam<int>;

std::string PercentName(const ::testing::TestParamInfo<int>& info) { return "Percent" + std::to_string(info.param); }

TEST_P(DensityTest, GenerationAndCommitEqualPlainRuleOverEvolvingWorlds) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        FillRandom(World, GetParam() / 100.0, seed);
        for (int generation = 0; generation < 25; ++generation) {
            // NextWorld must be filled completely, whatever it held before.
            FillRandom(NextWorld, 0.5, seed + 1000 * generation);
            // Serves twice: to show that computing leaves World alone, and to list the expected
            // events after the commit has overwritten World.
            const WorldGrid world = World;
            const WorldGrid expected = PlainNextGeneration();
            ComputeNextGeneration();
            ASSERT_TRUE(SameGrid(NextWorld, expected)) << "seed " << seed << ", generation " << generation;
            ASSERT_TRUE(SameGrid(World, world));

            RecordingListener listener;
            SetWorldListener(&listener);
            CommitGeneration(0);
            // The listener goes out of scope at the end of this pass, while the next pass computes
            // before it sets a new one; without this the world would keep a dangling pointer
            // meanwhile.
            SetWorldListener(nullptr);
            ASSERT_TRUE(SameGrid(World, expected));
            std::vector<CellEvent> expectedEvents;
            for (int x = 0; x < WorldSize; ++x) {
                for (int y = 0; y < WorldSize; ++y) {
                    if (world[x][y] != expected[x][y]) {
                        expectedEvents.push_back({false, x, y, expected[x][y]});
                    }
                }
            }
            ASSERT_EQ(listener.events, expectedEvents);
        }
    }
}

TEST_P(DensityTest, PopulationCountsLiveCells) {
    FillRandom(World, GetParam() / 100.0, 99);
    EXPECT_EQ(CountPopulation(), static_cast<int>(LiveCells(World).size()));
}

INSTANTIATE_TEST_SUITE_P(Densities, DensityTest, ::testing::Values(0, 3, 10, 25, 37, 50, 75, 90, 100), PercentName);

struct Shift {
    int dx;
    int dy;
};

void PrintTo(const Shift& shift, std::ostream* out) { *out << '(' << shift.dx << ", " << shift.dy << ')'; }

using ShiftTest = WorldTestWithParam<Shift>;

// Moves each cell by the shift around the torus: with (37, 81), cell (70, 30) lands on (7, 11).
// The shift must not be negative, since % would then give a negative index for small coordinates.
WorldGrid Shifted(const WorldGrid& grid, Shift shift) {
    WorldGrid shifted{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            shifted[(x + shift.dx) % WorldSize][(y + shift.dy) % WorldSize] = grid[x][y];
        }
    }
    return shifted;
}

// A torus has no special place, so shifting and then evolving must equal evolving and then
// shifting. This catches faults at the edges without a reference for the rule.
TEST_P(ShiftTest, ShiftedWorldEvolvesShifted) {
    FillRandom(World, 0.35, 21);
    const WorldGrid original = World;
    const int population = CountPopulation();
    RunGenerations(12);
    const WorldGrid evolved = World;

    World = Shifted(original, GetParam());
    EXPECT_EQ(CountPopulation(), population);
    RunGenerations(12);
    EXPECT_TRUE(SameGrid(World, Shifted(evolved, GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Shifts, ShiftTest,
                         ::testing::Values(Shift{1, 0}, Shift{0, 1}, Shift{37, 81}, Shift{99, 99}, Shift{64, 36}),
                         [](const auto& info) {
                             return "By" + std::to_string(info.param.dx) + "And" + std::to_string(info.param.dy);
                         });
}  // namespace
