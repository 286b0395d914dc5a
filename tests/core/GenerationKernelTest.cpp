/*
 * Checks the generation kernels this processor supports against slow, direct reference results.
 * One suite hands a kernel a random World and compares the grid it computes with the plain rule;
 * the other builds a pair of grids, lists their differences with a cell-by-cell scan and expects
 * findChanges to give the same cells in the same order. Both run per kernel, so the name of a
 * failing test tells which kernel disagrees.
 */
#include "core/ChangedCells.h"
#include "core/GenerationKernel.h"
#include "tests/core/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// Found by argument lookup in the namespace of the type, so it is not in the anonymous one.
static void PrintTo(const GenerationKernel& kernel, std::ostream* out) { *out << kernel.name; }

namespace {
// Every kernel this processor can run, so that the faster ones are checked wherever they run.
const std::vector<GenerationKernel> Kernels = SupportedGenerationKernels();

using KernelTest = WorldTestWithParam<GenerationKernel>;

TEST_P(KernelTest, ComputeEqualsPlainRuleAndFillsEveryCell) {
    for (const int percent : {0, 3, 37, 50, 90, 100}) {
        FillRandom(World, percent / 100.0, 30 + percent);
        WorldGrid next;
        // The target starts as noise, so a cell the kernel leaves unwritten keeps a random value
        // and is likely to show up in the comparison.
        FillRandom(next, 0.5, 31 + percent);
        GetParam().compute(World, next);
        ASSERT_TRUE(SameGrid(next, PlainNextGeneration())) << percent << "% alive";
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, KernelTest, ::testing::ValuesIn(Kernels),
                         [](const auto& info) { return std::string(info.param.name); });

// Two grids to compare, built from empty ones.
struct DifferenceCase {
    const char* name;
    void (*build)(WorldGrid& before, WorldGrid& after);
};

void PrintTo(const DifferenceCase& difference, std::ostream* out) { *out << difference.name; }

// Turns 0 into 1 and 1 into 0, so it makes a difference whatever the grid held; a cell listed
// twice would flip back and differ from nothing.
void FlipCells(WorldGrid& grid, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        grid[cell.x][cell.y] = 1 - grid[cell.x][cell.y];
    }
}

const DifferenceCase DifferenceCases[] = {
    {"NoneWhenEqual",
     [](WorldGrid& before, WorldGrid& after) {
         FillRandom(before, 0.5, 40);
         after = before;
     }},
    {"EveryCell",
     [](WorldGrid& before, WorldGrid& after) {
         FillRandom(before, 0.5, 41);
         after = before;
         for (auto& column : after) {
             for (auto& cell : column) {
                 cell = 1 - cell;
             }
         }
     }},
    // The rows where the vector code changes block, and the first and last cell of the grid.
    {"BlockEdges",
     [](WorldGrid& before, WorldGrid& after) {
         FlipCells(after,
                   {{0, 0}, {0, 15}, {0, 16}, {17, 31}, {17, 32}, {50, 63}, {50, 64}, {51, 95}, {51, 96}, {99, 99}});
         // Alive in both grids, so it must not be listed: findChanges has to compare the grids,
         // not report live cells.
         before[3][99] = 1;
         after[3][99] = 1;
     }},
    {"SparseInASoup",
     [](WorldGrid& before, WorldGrid& after) {
         FillRandom(before, 0.4, 42);
         after = before;
         // Cells (5, 70) and (5, 71) are adjacent, and (60, 99) and (61, 0) follow each other in
         // scan order across the end of a column.
         FlipCells(after, {{5, 70}, {5, 71}, {6, 2}, {60, 99}, {61, 0}});
     }},
    {"TwoSoups",
     [](WorldGrid& before, WorldGrid& after) {
         FillRandom(before, 0.5, 43);
         FillRandom(after, 0.5, 44);
     }},
    {"DenseColumn",
     [](WorldGrid& before, WorldGrid& after) {
         // Two whole neighbouring columns differ, first by births and then by deaths, so the list
         // must run from (42, 0) to (42, 99) and on to (43, 99) without a gap.
         after[42].fill(1);
         before[43].fill(1);
     }},
};

using FindChangesTest = ::testing::TestWithParam<std::tuple<GenerationKernel, DifferenceCase>>;

TEST_P(FindChangesTest, ListsEveryDifferingCellInScanOrder) {
    const auto& [kernel, difference] = GetParam();
    WorldGrid before{};
    WorldGrid after{};
    difference.build(before, after);
    std::vector<Cell> expected;
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (before[x][y] != after[x][y]) {
                expected.push_back({x, y});
            }
        }
    }
    ChangedCells changed;
    kernel.findChanges(before, after, changed);
    std::vector<Cell> listed;
    for (int i = 0; i < changed.Count(); ++i) {
        listed.push_back({changed.X(i), changed.Y(i)});
    }
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FindChangesTest,
                         ::testing::Combine(::testing::ValuesIn(Kernels), ::testing::ValuesIn(DifferenceCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });
}  // namespace
