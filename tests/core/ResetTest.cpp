/*
 * Tests ResetCells on the shared grids World and SavedWorld, and the random numbers behind it. A
 * listener that copies the grids during each report shows the order of work within one cell: set
 * World, report, then set SavedWorld. The random tests seed std::rand twice with the same value,
 * once to learn the sequence and once to see how much of it the code under test consumes. The last
 * test checks that a repeat reset undoes later toggles and generations.
 */
#include "core/LifeRule.h"
#include "core/Random.h"
#include "tests/core/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Records, besides each report, what the grids held for that cell at the moment of the report.
class SnapshotListener : public RecordingListener {
public:
    void CellReset(int x, int y, int value) override {
        RecordingListener::CellReset(x, y, value);
        // The globals are read inside the callback because the order of the two writes can no
        // longer be seen once the reset is over.
        worldAtReport.push_back(World[x][y]);
        savedAtReport.push_back(SavedWorld[x][y]);
    }

    std::vector<int> worldAtReport;
    std::vector<int> savedAtReport;
};

struct ResetCase {
    const char* name;
    ResetMode mode;
};

void PrintTo(const ResetCase& reset, std::ostream* out) { *out << reset.name; }

using ResetTest = WorldTestWithParam<ResetCase>;

TEST_P(ResetTest, SetsReportsAndSavesEveryCellInScanOrder) {
    FillRandom(World, 0.5, 1);
    FillRandom(SavedWorld, 0.5, 2);
    // The reset overwrites SavedWorld, so the old contents are copied first; they are both the
    // expected result of ResetRepeat and what SavedWorld must still hold during each report.
    const WorldGrid oldSaved = SavedWorld;
    WorldGrid pattern{};
    FillRandom(pattern, 0.3, 3);
    const ResetMode mode = GetParam().mode;
    WorldGrid expected{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            expected[x][y] = mode == ResetDead      ? 0
                             : mode == ResetAlive   ? 1
                             : mode == ResetPattern ? pattern[x][y]
                                                    : oldSaved[x][y];
        }
    }
    SnapshotListener listener;
    // The listener lives on this test's stack; WorldTest::TearDown unregisters it before the next
    // test starts.
    SetWorldListener(&listener);
    ResetCells(mode, pattern);

    EXPECT_TRUE(SameGrid(World, expected));
    EXPECT_TRUE(SameGrid(SavedWorld, expected));
    // This must be an ASSERT, because the loop below indexes the recorded vectors up to 9999.
    ASSERT_EQ(listener.events.size(), 10000u);
    for (int k = 0; k < 10000; ++k) {
        // Scan order runs through y first: event 1234 belongs to cell (12, 34).
        const int x = k / WorldSize;
        const int y = k % WorldSize;
        ASSERT_EQ(listener.events[k], (CellEvent{true, x, y, expected[x][y]})) << "event " << k;
        ASSERT_EQ(listener.worldAtReport[k], expected[x][y]) << "World is set before the report";
        ASSERT_EQ(listener.savedAtReport[k], oldSaved[x][y]) << "SavedWorld is set after the report";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ResetTest,
                         ::testing::Values(ResetCase{"Dead", ResetDead}, ResetCase{"Alive", ResetAlive},
                                           ResetCase{"Repeat", ResetRepeat}, ResetCase{"Pattern", ResetPattern}),
                         [](const auto& info) { return std::string(info.param.name); });

class RandomResetTest : public WorldTestWithParam<unsigned> {};

TEST_P(RandomResetTest, DrawsExactlyOneValuePerCellInScanOrder) {
    std::srand(GetParam());
    // One draw more than there are cells: the first 10000 predict the world, and the last must be
    // what std::rand gives right after the reset. A skipped or extra draw would shift it.
    std::vector<int> draws(10001);
    for (int& draw : draws) {
        draw = std::rand();
    }

    std::srand(GetParam());
    ResetCells(ResetRandom);
    for (int k = 0; k < 10000; ++k) {
        ASSERT_EQ(World[k / WorldSize][k % WorldSize], draws[k] % 2) << "draw " << k;
    }
    EXPECT_EQ(std::rand(), draws[10000]) << "the reset drew more or fewer than 10000 values";
    EXPECT_TRUE(SameGrid(SavedWorld, World));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomResetTest, ::testing::Values(1u, 2024u, 4000000000u));

using RandomTest = WorldTest;

TEST_F(RandomTest, BelowZeroIsZeroWithoutADraw) {
    std::srand(77);
    // If RandomBelow(0) took a draw, the call after it would return the second value of the
    // sequence instead of this one.
    const int first = std::rand();
    std::srand(77);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(std::rand(), first);
}

TEST_F(RandomTest, BelowNIsTheNextDrawModuloN) {
    for (const int n : {1, 2, 7, 100}) {
        std::srand(5);
        const int draw = std::rand();
        std::srand(5);
        EXPECT_EQ(RandomBelow(n), draw % n) << "n = " << n;
    }
}

using RepeatTest = WorldTest;

TEST_F(RepeatTest, BringsBackTheWorldOfTheLastResetWithoutTogglesOrGenerations) {
    std::srand(9);
    ResetCells(ResetRandom);
    const WorldGrid lastReset = World;
    ToggleCell(0, 0);
    ToggleCell(42, 17);
    RunGenerations(5);
    ToggleCell(99, 99);
    // Without this check the test could pass on a world that had not changed since the reset.
    ASSERT_FALSE(SameGrid(World, lastReset));

    ResetCells(ResetRepeat);
    EXPECT_TRUE(SameGrid(World, lastReset));
    EXPECT_TRUE(SameGrid(SavedWorld, lastReset));
}
}  // namespace
