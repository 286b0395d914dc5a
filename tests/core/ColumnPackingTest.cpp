/*
 * Checks the packing of a 100-cell column into a mask whose bit y stands for row y, and the
 * operations on such masks. Each supported codec must pack and unpack the same seeded random
 * columns without loss, while DifferingCells and RotateRows are compared row by row with the plain
 * definition. Masks are also checked for stray bits above the last row.
 */
#include "core/ColumnMask.h"
#include "core/GridPacking.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

// Found by argument lookup in the namespace of the type, so it is not in the anonymous one.
static void PrintTo(const ColumnCodec& codec, std::ostream* out) { *out << codec.name; }

namespace {
GridColumn RandomColumn(std::mt19937& engine, double density) {
    std::bernoulli_distribution alive(density);
    GridColumn column;
    for (auto& cell : column) {
        cell = alive(engine) ? 1 : 0;
    }
    return column;
}

bool Bit(ColumnMask m, int y) { return ((m >> y) & 1) != 0; }

class ColumnCodecTest : public ::testing::TestWithParam<ColumnCodec> {};

TEST_P(ColumnCodecTest, PacksAndUnpacksEveryCell) {
    std::mt19937 engine(7);
    // The densities 0.0 and 1.0 give the entirely dead and entirely live column, the two extremes
    // for a codec.
    for (const double density : {0.0, 0.02, 0.5, 0.97, 1.0}) {
        for (int round = 0; round < 50; ++round) {
            const GridColumn column = RandomColumn(engine, density);
            const ColumnMask m = GetParam().pack(column);
            for (int y = 0; y < WorldSize; ++y) {
                ASSERT_EQ(Bit(m, y), column[y] == 1) << "row " << y;
            }
            ASSERT_EQ(m & ~ColumnBits, 0u) << "bits past row 99";

            GridColumn unpacked;
            // 7 is no cell value, so a row that unpack fails to write shows up in the comparison.
            unpacked.fill(7);
            GetParam().unpack(m, unpacked);
            ASSERT_EQ(unpacked, column);
        }
    }
}

// Every codec this processor can run, so that the faster ones are checked wherever they run.
INSTANTIATE_TEST_SUITE_P(Codecs, ColumnCodecTest, ::testing::ValuesIn(SupportedColumnCodecs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnMask, DifferingCellsMarksExactlyTheDifferentRows) {
    std::mt19937 engine(8);
    for (int round = 0; round < 100; ++round) {
        const GridColumn a = RandomColumn(engine, 0.5);
        // Odd rounds compare a half-full column with a sparse one of about five live cells.
        const GridColumn b = RandomColumn(engine, round % 2 == 0 ? 0.5 : 0.05);
        const ColumnMask differing = DifferingCells(a, b);
        for (int y = 0; y < WorldSize; ++y) {
            ASSERT_EQ(Bit(differing, y), a[y] != b[y]) << "row " << y;
        }
        ASSERT_EQ(differing & ~ColumnBits, 0u);
    }
}

TEST(ColumnMask, RotateRowsMovesEveryRowUpOnTheTorus) {
    std::mt19937 engine(9);
    for (int round = 0; round < 20; ++round) {
        const ColumnMask m = PackColumn(RandomColumn(engine, 0.5));
        for (int k = 0; k < WorldSize; ++k) {
            const ColumnMask rotated = RotateRows(m, k);
            ASSERT_EQ(rotated & ~ColumnBits, 0u);
            for (int y = 0; y < WorldSize; ++y) {
                // Row y receives what was in row y + k, wrapped: with k = 3, row 98 takes row 1,
                // since 101 % 100 = 1. With k = 0 the mask must stay as it is.
                ASSERT_EQ(Bit(rotated, y), Bit(m, (y + k) % WorldSize)) << "k " << k << ", row " << y;
            }
        }
    }
}
}  // namespace
