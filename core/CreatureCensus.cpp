#include "CreatureCensus.h"

#include "ColumnMask.h"
#include "LifeRule.h"
#include "PackedWorld.h"

#include <vector>

namespace {
constexpr int MaxTemplateSide = 6;

// One template cell for the bit-parallel census: its column and row within the window, and
// the mask to XOR with a rotated column so that matching cells become 1 bits.
struct CellTest {
    int column;
    int row;
    ColumnMask flip;
};

using CellTests = std::vector<CellTest>;

// Live cells come first: in an evolved world they are rare, so they rule out most origins
// after one or two tests and the rest of the template is seldom looked at.
std::array<CellTests, CreatureKinds> BuildCellTests()
{
    std::array<CellTests, CreatureKinds> tests;
    for (int k = 0; k < CreatureKinds; ++k) {
        const CreatureTemplate& creature = CreatureTemplates[k];
        for (const int wanted : {1, 0}) {
            for (int j = 0; j < creature.Height; ++j) {
                for (int i = 0; i < creature.Width; ++i) {
                    if (creature.Cells[j * creature.Width + i] == wanted) {
                        tests[k].push_back({i, j, wanted == 1 ? ColumnMask{0} : ~ColumnMask{0}});
                    }
                }
            }
        }
    }
    return tests;
}
}

int MatchTemplate(const CreatureTemplate& creature, int x, int y)
{
    int equal = 0;
    for (int i = 0; i < creature.Width; ++i) {
        for (int j = 0; j < creature.Height; ++j) {
            if (World[WrapIndex(x + i)][WrapIndex(y + j)] == creature.Cells[j * creature.Width + i]) {
                ++equal;
            }
        }
    }
    return equal;
}

CreatureTotals CountCreaturesPlain()
{
    CreatureTotals totals{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            for (int k = 0; k < CreatureKinds; ++k) {
                const CreatureTemplate& creature = CreatureTemplates[k];
                if (MatchTemplate(creature, x, y) == creature.Width * creature.Height) {
                    ++totals[k];
                }
            }
        }
    }
    return totals;
}

CreatureTotals CountCreatures(const std::function<void(const CreatureTotals&)>& columnDone)
{
    static const std::array<CellTests, CreatureKinds> cellTests = BuildCellTests();

    // rotated[x][j] has bit y set when cell (x, y + j) is alive; columns past 99 wrap, so a
    // window never needs an index wrapped inside the loop.
    const PackedWorld packed = PackedWorld::FromGrid(World);
    std::array<std::array<ColumnMask, MaxTemplateSide>, WorldSize + MaxTemplateSide - 1> rotated;
    for (std::size_t x = 0; x < rotated.size(); ++x) {
        for (int j = 0; j < MaxTemplateSide; ++j) {
            rotated[x][j] = RotateRows(packed.Column(static_cast<int>(x) % WorldSize), j);
        }
    }

    CreatureTotals totals{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int k = 0; k < CreatureKinds; ++k) {
            // Bit y stays set while the window with its corner at (x, y) matches every cell so far.
            ColumnMask origins = ColumnBits;
            for (const CellTest& test : cellTests[k]) {
                origins &= rotated[x + test.column][test.row] ^ test.flip;
                if (origins == 0) {
                    break;
                }
            }
            totals[k] += CountBits(origins);
        }
        if (columnDone) {
            columnDone(totals);
        }
    }
    return totals;
}
