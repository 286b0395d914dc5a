#pragma once

#include "core/WorldGrid.h"
#include "core/WorldListener.h"

#include <gtest/gtest.h>

#include <vector>

struct Cell {
    int x;
    int y;
    bool operator==(const Cell&) const = default;
};

// One hand-off to the world listener.
struct CellEvent {
    bool reset;
    int x;
    int y;
    int value;
    bool operator==(const CellEvent&) const = default;
};

class RecordingListener : public WorldListener {
public:
    void CellReset(int x, int y, int value) override;
    void CellCommitted(int x, int y, int value, std::uint32_t birthColour) override;

    std::vector<CellEvent> events;
};

// Sets every cell of all three grids to 0.
void ClearGrids();

void SetAlive(const std::vector<Cell>& cells);

// The live cells of a grid in scan order.
std::vector<Cell> LiveCells(const WorldGrid& grid);

// Each cell alive with the given probability, reproducibly for a seed.
void FillRandom(WorldGrid& grid, double density, unsigned seed);

// The next generation cell by cell from CountNeighbours and the B3/S23 table.
WorldGrid PlainNextGeneration();

// Equal grids, or the first differing cell in scan order.
::testing::AssertionResult SameGrid(const WorldGrid& actual, const WorldGrid& expected);

// Computes and commits n generations.
void RunGenerations(int n);

// Starts every test with empty grids and no listener, since the grids are shared by all tests.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

template <typename Param>
class WorldTestWithParam : public WorldTest, public ::testing::WithParamInterface<Param> {};
