#include "core/CreatureCensus.h"

#include "core/ColumnMask.h"
#include "core/PackedWorld.h"
#include "core/WorldGrid.h"

#include <cstdint>
#include <vector>

namespace {
constexpr int MaxTemplateSide = 6;
constexpr int MinTemplateSide = 3;

// For each column x the census keeps a bank of masks, all with bit y standing for the window
// corner at row y: first the column rotated by j rows (bit y = cell (x, y + j) alive), then
// for each height h whether cells (x, y) to (x, y + h - 1) are all dead.
constexpr int RotationCount = MaxTemplateSide;
constexpr int DeadRunBase = RotationCount - MinTemplateSide;
constexpr int BankSize = DeadRunBase + MaxTemplateSide + 1;

// The banks of all columns lie end to end, and columns past 99 repeat the first ones, so that
// no window needs an index wrapped in the loop.
using MaskBanks = std::array<ColumnMask, (WorldSize + MaxTemplateSide - 1) * BankSize>;

// One test of a template: the mask at an offset from the bank of the window's first column,
// and what to XOR both of its halves with so that origins that pass become 1 bits.
struct BankTest {
    int offset;
    std::uint64_t flip;
};

BankTest TestOf(int column, int mask, bool passWhenSet) {
    return {column * BankSize + mask, passWhenSet ? std::uint64_t{0} : ~std::uint64_t{0}};
}

using BankTests = std::vector<BankTest>;

// The order decides only how soon a template is ruled out, never the result. Two live cells
// come first, since in an evolved world live cells are rare; then the template's dead left and
// right sides as one test each, which rule out nearly everything in a dense world; then the rest.
BankTests BuildTests(const CreatureTemplate& creature) {
    BankTests live;
    BankTests dead;
    for (int j = 0; j < creature.Height; ++j) {
        for (int i = 0; i < creature.Width; ++i) {
            if (creature.Cells[j * creature.Width + i] == 1) {
                live.push_back(TestOf(i, j, true));
            } else if (i != 0 && i != creature.Width - 1) {
                dead.push_back(TestOf(i, j, false));
            }
        }
    }
    const int sides = DeadRunBase + creature.Height;
    BankTests tests = {live[0], live[1], TestOf(0, sides, true), TestOf(creature.Width - 1, sides, true)};
    tests.insert(tests.end(), live.begin() + 2, live.end());
    tests.insert(tests.end(), dead.begin(), dead.end());
    return tests;
}

std::array<BankTests, CreatureKinds> BuildAllTests() {
    std::array<BankTests, CreatureKinds> tests;
    for (const Creature creature : AllCreatures) {
        tests[CreatureIndex(creature)] = BuildTests(TemplateOf(creature));
    }
    return tests;
}

void FillBank(ColumnMask column, ColumnMask* bank) {
    ColumnMask allDead = ColumnBits;
    for (int j = 0; j < MaxTemplateSide; ++j) {
        bank[j] = RotateRows(column, j);
        allDead &= ~bank[j];
        if (j + 1 >= MinTemplateSide) {
            bank[DeadRunBase + j + 1] = allDead;
        }
    }
}
}  // namespace

CreatureTotals CountCreatures(const std::function<void(const CreatureTotals&)>& columnDone) {
    static const std::array<BankTests, CreatureKinds> allTests = BuildAllTests();

    PackedWorld packed;
    packed.Pack(World);
    MaskBanks banks;
    for (int x = 0; x < WorldSize + MaxTemplateSide - 1; ++x) {
        FillBank(packed.Column(x % WorldSize), banks.data() + x * BankSize);
    }

    CreatureTotals totals{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int k = 0; k < CreatureKinds; ++k) {
            // Bit y stays set while the window with its corner at (x, y) passes every test so far.
            const ColumnMask* bank = banks.data() + x * BankSize;
            ColumnMask origins = ColumnBits;
            for (const BankTest& test : allTests[k]) {
                const ColumnMask flip = ColumnMask{test.flip} << 64 | test.flip;
                origins &= bank[test.offset] ^ flip;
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
