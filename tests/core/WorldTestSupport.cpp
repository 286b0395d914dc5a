/*
 * Implements the helpers that the world tests share: filling, listing and comparing grids,
 * advancing generations and recording listener calls. Several of them work on the global grids
 * World, NextWorld and SavedWorld, so tests build on the WorldTest fixture, whose SetUp clears the
 * grids and drops the listener.
 */
#include "tests/core/WorldTestSupport.h"

#include "core/LifeRule.h"

#include <random>

void RecordingListener::CellReset(int x, int y, int value) { events.push_back({true, x, y, value}); }

// Commits go into the same vector as resets, told apart by the first field, so the order between
// the two kinds is kept. The birth colour is not recorded.
void RecordingListener::CellCommitted(int x, int y, int value, std::uint32_t) {
    events.push_back({false, x, y, value});
}

void ClearGrids() {
    for (WorldGrid* grid : {&World, &NextWorld, &SavedWorld}) {
        for (auto& column : *grid) {
            column.fill(0);
        }
    }
}

void SetAlive(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        World[cell.x][cell.y] = 1;
    }
}

std::vector<Cell> LiveCells(const WorldGrid& grid) {
    std::vector<Cell> cells;
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (grid[x][y] == 1) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

void FillRandom(WorldGrid& grid, double density, unsigned seed) {
    // A private engine leaves the std::rand sequence untouched, which matters to tests that count
    // its draws.
    std::mt19937 engine(seed);
    std::bernoulli_distribution alive(density);
    for (auto& column : grid) {
        for (auto& cell : column) {
            cell = alive(engine) ? 1 : 0;
        }
    }
}

WorldGrid PlainNextGeneration() {
    WorldGrid next{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            const int n = CountNeighbours(x, y);
            // Three neighbours give life in either state, two only keep a live cell alive. The
            // result goes to a local grid, so World stays as it was while neighbours are still
            // being counted.
            next[x][y] = (n == 3 || (World[x][y] == 1 && n == 2)) ? 1 : 0;
        }
    }
    return next;
}

::testing::AssertionResult SameGrid(const WorldGrid& actual, const WorldGrid& expected) {
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (actual[x][y] != expected[x][y]) {
                return ::testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") is " << actual[x][y] << ", expected " << expected[x][y];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void RunGenerations(int n) {
    for (int i = 0; i < n; ++i) {
        // The order matters: the generation has to be computed before it can be committed.
        ComputeNextGeneration();
        CommitGeneration(0);
    }
}

void WorldTest::SetUp() {
    ClearGrids();
    SetWorldListener(nullptr);
}

// Listeners may be locals of the test body and are gone by now, so the global pointer must not
// outlast the test.
void WorldTest::TearDown() { SetWorldListener(nullptr); }
