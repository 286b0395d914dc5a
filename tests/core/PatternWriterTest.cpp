/*
 * Checks WritePattern mainly by reading its text back with ReadPattern and comparing the result
 * with the world it came from. The worlds include empty, full and random ones and some whose cells
 * lie across the torus's edges, where the written box has to wrap. RLE must restore each world in
 * place, while plain text, which stores no place, must restore it up to a shift. Further tests fix
 * the exact text for small worlds and the choice of format by file name.
 */
#include "core/LiveCellBox.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"
#include "core/PatternWriter.h"
#include "tests/core/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Holds a function instead of a grid, so a world is built only when a test runs. Each test calls
// it anew, and the fixed seeds make the random worlds the same every time.
struct WorldCase {
    const char* name;
    std::function<WorldGrid()> make;
};

void PrintTo(const WorldCase& world, std::ostream* out) { *out << world.name; }

// Grids are indexed column first, [x][y], unlike the rows of text in which patterns are written.
// Coordinates must lie within 0 to WorldSize - 1, since nothing here wraps them.
WorldGrid WithCells(const std::vector<std::pair<int, int>>& live) {
    WorldGrid grid{};
    for (const auto& [x, y] : live) grid[x][y] = 1;
    return grid;
}

WorldGrid Random(double density, unsigned seed) {
    WorldGrid grid{};
    FillRandom(grid, density, seed);
    return grid;
}

// A random world whose live cells keep clear of a band of rows and columns, so that they lie
// across both edges of the torus.
WorldGrid RandomAcrossEdges(int gapStart, unsigned seed) {
    // The band is 30 wide and isn't wrapped, so gapStart may be at most WorldSize - 30. With
    // gapStart = 20, columns and rows 20 to 49 are cleared, and a box running from 50 through 99
    // to 19 holds all live cells in 70 columns and 70 rows.
    WorldGrid grid = Random(0.4, seed);
    for (int k = gapStart; k < gapStart + 30; ++k) {
        grid[k].fill(0);
        // The line above clears column k in one go; row k has to be cleared one column at a time,
        // because a row isn't stored in one piece.
        for (auto& column : grid) column[k] = 0;
    }
    return grid;
}

// The world moved by (dx, dy) around the torus.
WorldGrid Shifted(const WorldGrid& grid, int dx, int dy) {
    WorldGrid moved{};
    for (int x = 0; x < WorldSize; ++x) {
        // The remainder of a negative number is negative in C++, so dx and dy must not be below
        // zero. To move back by n, callers pass WorldSize - n.
        for (int y = 0; y < WorldSize; ++y) moved[(x + dx) % WorldSize][(y + dy) % WorldSize] = grid[x][y];
    }
    return moved;
}

class RoundTripTest : public ::testing::TestWithParam<WorldCase> {};

// The text carries the box's corner in its #P line, so PatternWorld can put the cells back exactly
// where they were, even if the box wraps.
TEST_P(RoundTripTest, RleGivesBackTheSameWorldInPlace) {
    const WorldGrid world = GetParam().make();
    const std::string text = WritePattern(world, PatternFormat::Rle, "Life", 12);
    EXPECT_TRUE(SameGrid(PatternWorld(ReadPattern(text)), world)) << text;
    std::istringstream lines(text);
    // RLE files by convention keep their lines to 70 characters. The newline isn't counted, as
    // getline drops it.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 70u) << line;
}

TEST_P(RoundTripTest, PlainTextGivesBackTheSameCellsUpToAShift) {
    const WorldGrid world = GetParam().make();
    const std::string text = WritePattern(world, PatternFormat::PlainText, "Life", 12);
    const Pattern pattern = ReadPattern(text);
    // Placed with its corner at (0, 0), the pattern is the world moved by minus its box's corner.
    const WorldBox box = LiveCellBox(world);
    // Plain text has no corner to read back, so one is supplied here.
    const WorldGrid atOrigin = PatternWorld({pattern.width, pattern.height, pattern.cells, PatternCell{0, 0}});
    // A box that starts at x = 99 gives a shift of 1, which takes columns 99, 0 and 1 to 0, 1 and
    // 2. One that starts at 0 gives 100, which the remainder turns into no shift at all.
    EXPECT_TRUE(SameGrid(atOrigin, Shifted(world, WorldSize - box.x, WorldSize - box.y))) << text;
}

INSTANTIATE_TEST_SUITE_P(Worlds, RoundTripTest,
                         ::testing::Values(WorldCase{"AllDead", [] { return WorldGrid{}; }},
                                           WorldCase{"AllAlive", [] { return Random(1.0, 1); }},
                                           WorldCase{"OneCellInTheLastCorner",
                                                     [] {
                                                         return WithCells({{99, 99}});
                                                     }},
                                           WorldCase{"GliderAcrossTheCorner",
                                                     [] {
                                                         // The glider with its box's corner at (99, 99): (0,
                                                         // 99) is cell (1, 0) of the box, and (99, 1) is cell
                                                         // (0, 2).
                                                         return WithCells({{0, 99}, {1, 0}, {99, 1}, {0, 1}, {1, 1}});
                                                     }},
                                           WorldCase{"BlinkerAcrossTheSide",
                                                     [] {
                                                         // Columns 98, 99 and 0 are neighbours on the torus,
                                                         // so three columns hold the cells, where a box that
                                                         // can't wrap would need all 100.
                                                         return WithCells({{98, 50}, {99, 50}, {0, 50}});
                                                     }},
                                           WorldCase{"CellsOnOppositeEdges",
                                                     [] {
                                                         // A close choice between boxes: from 50 through 99
                                                         // to 0 takes 51 columns, from 99 through 0 to 50
                                                         // takes 52. The rows are alike.
                                                         return WithCells({{0, 0}, {99, 0}, {0, 99}, {50, 50}});
                                                     }},
                                           WorldCase{"RandomSparse", [] { return Random(0.05, 2); }},
                                           WorldCase{"RandomHalf", [] { return Random(0.5, 3); }},
                                           WorldCase{"RandomDense", [] { return Random(0.9, 4); }},
                                           WorldCase{"RandomAcrossBothEdges", [] { return RandomAcrossEdges(20, 5); }},
                                           WorldCase{"RandomGapInTheMiddle", [] { return RandomAcrossEdges(50, 6); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule names this world's torus, so that other programs run a saved world with the edges joined
// as here rather than on an unbounded plane.
TEST(PatternWriterTest, RleNamesTheProgramIterationsCornerAndTorus) {
    const std::string text =
        WritePattern(WithCells({{0, 99}, {1, 0}, {99, 1}, {0, 1}, {1, 1}}), PatternFormat::Rle, "Life\nWatch", 42);
    // The newline in the program's name has to become a blank, or "Watch" would start a line of
    // its own after #N and spoil the file.
    EXPECT_EQ(text, "#N Life Watch\n#C Iterations: 42\n#P 99 99\nx = 3, y = 3, rule = B3/S23:T100,100\nbo$2bo$3o!\n");
}

// Even an empty world needs some text, because ReadPattern refuses an empty one.
TEST(PatternWriterTest, AllDeadIsAValidEmptyPatternInBothFormats) {
    for (const PatternFormat format : {PatternFormat::Rle, PatternFormat::PlainText}) {
        const Pattern pattern = ReadPattern(WritePattern(WorldGrid{}, format, "Life", 0));
        EXPECT_EQ(pattern.width, 0);
        EXPECT_EQ(pattern.height, 0);
        EXPECT_TRUE(pattern.cells.empty());
    }
}

// Dead cells at the end of a row and wholly dead rows are written out as dots, so every row is as
// wide as the box.
TEST(PatternWriterTest, PlainTextWritesFullRowsOfTheBox) {
    EXPECT_EQ(WritePattern(WithCells({{10, 10}, {12, 12}}), PatternFormat::PlainText, "Life", 3),
              "!Name: Life\n!Iterations: 3\nO..\n...\n..O\n");
}

// The test's name is kept apart from the file name, as googletest allows no dots or slashes in it.
struct FileNameCase {
    const char* name;
    const char* fileName;
    PatternFormat format;
};

void PrintTo(const FileNameCase& file, std::ostream* out) { *out << file.fileName; }

class FileNameTest : public ::testing::TestWithParam<FileNameCase> {};

// Only a last extension of .cells, in any case, selects plain text; everything else in the table
// falls back to RLE, including "cells" without a dot and "glider.cells.rle".
TEST_P(FileNameTest, PicksTheFormat) { EXPECT_EQ(PatternFormatForFileName(GetParam().fileName), GetParam().format); }

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values(FileNameCase{"Cells", "dir/glider.cells", PatternFormat::PlainText},
                                           FileNameCase{"CellsInCapitals", "GLIDER.Cells", PatternFormat::PlainText},
                                           FileNameCase{"Rle", "glider.rle", PatternFormat::Rle},
                                           FileNameCase{"NoExtension", "glider", PatternFormat::Rle},
                                           FileNameCase{"CellsWithoutDot", "cells", PatternFormat::Rle},
                                           FileNameCase{"CellsThenRle", "glider.cells.rle", PatternFormat::Rle}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
