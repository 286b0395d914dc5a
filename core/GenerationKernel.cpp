#include "core/GenerationKernel.h"

#include "core/Avx2Columns.h"
#include "core/Avx512Columns.h"
#include "core/ColumnMask.h"
#include "core/ProcessorFeatures.h"

#include <array>
#include <cstdint>

namespace {
// Two 64-bit lanes handled by one vector instruction where the target has them (SSE2 on x86-64).
typedef std::uint64_t Lanes __attribute__((vector_size(16)));

// A column split into its upper and lower half, each in its own lane with a copy of the row
// just outside the half on either side: lane 0 holds rows 99, 0..49, 50 in bits 0..51 and
// lane 1 rows 49, 50..99, 0. A cell's upper and lower neighbours are then a shift by one bit
// within the lane, which is what makes the vertical wrap cheap.
constexpr int HalfRows = WorldSize / 2;
constexpr std::uint64_t HalfBits = (std::uint64_t{1} << HalfRows) - 1;
constexpr std::uint64_t LaneBits = (std::uint64_t{1} << (HalfRows + 2)) - 1;

Lanes SplitColumn(ColumnMask m) {
    const auto upper =
        (static_cast<std::uint64_t>(m << 1) & LaneBits) | static_cast<std::uint64_t>(m >> (WorldSize - 1));
    const auto lower = static_cast<std::uint64_t>(m >> (HalfRows - 1)) | static_cast<std::uint64_t>(m & 1)
                                                                             << (HalfRows + 1);
    return Lanes{upper, lower};
}

// Takes bits 1..50 of both lanes back as rows 0..99.
ColumnMask JoinColumn(Lanes lanes) {
    return ColumnMask{(lanes[0] >> 1) & HalfBits} | ColumnMask{(lanes[1] >> 1) & HalfBits} << HalfRows;
}

// A column's cells and, for each cell, the sum of it and its upper and lower neighbours
// (0..3) as two bit planes.
struct ColumnSums {
    Lanes centre;
    Lanes ones;
    Lanes twos;
};

ColumnSums SumsOf(ColumnMask column) {
    const Lanes centre = SplitColumn(column);
    const Lanes above = centre << 1;
    const Lanes below = centre >> 1;
    return {centre, above ^ centre ^ below, (above & centre) | (below & (above ^ centre))};
}

// The 3 x 3 sum s includes the cell itself: a cell lives next when s is 3, or when s is 4 and
// it is alive now. Writing s = low + 2 * high with high in 0..4 keeps the planes few.
ColumnMask NextColumn(const ColumnSums& left, const ColumnSums& middle, const ColumnSums& right) {
    const Lanes a0 = left.ones, b0 = middle.ones, c0 = right.ones;
    const Lanes a1 = left.twos, b1 = middle.twos, c1 = right.twos;

    const Lanes low = a0 ^ b0 ^ c0;
    const Lanes lowCarry = (a0 & b0) | (c0 & (a0 ^ b0));
    const Lanes twosSum = a1 ^ b1 ^ c1;
    const Lanes twosCarry = (a1 & b1) | (c1 & (a1 ^ b1));
    // high = highBit0 + 2 * highBit1, except that a high of 4 leaves both bits clear; neither
    // test below can then pass, which is right since s is at least 8.
    const Lanes highBit0 = twosSum ^ lowCarry;
    const Lanes highBit1 = twosCarry ^ (twosSum & lowCarry);

    const Lanes sumIsThree = low & highBit0 & ~highBit1;
    const Lanes sumIsFour = ~low & ~highBit0 & highBit1;
    return JoinColumn(sumIsThree | (sumIsFour & middle.centre));
}

// The column operations of processors without AVX2.
struct BaselineColumns {
    static ColumnMask Pack(const GridColumn& column) { return PackColumn(column); }
    static void Unpack(ColumnMask m, GridColumn& column) { UnpackColumn(m, column); }
    static int WriteChanges(int x, const GridColumn& a, const GridColumn& b, std::uint8_t* xs, std::uint8_t* ys) {
        return ChangedCells::WriteColumn(x, DifferingCells(a, b), xs, ys);
    }
};

template <typename Columns>
void ComputeWith(const WorldGrid& grid, WorldGrid& next) {
    // One pass packs, computes and unpacks column by column, so the arithmetic overlaps the
    // memory traffic. It runs from the right, which leaves the left columns of both grids in
    // the cache for the commit that follows and starts there.
    std::array<ColumnSums, WorldSize> sums;
    sums[0] = SumsOf(Columns::Pack(grid[0]));
    sums[WorldSize - 1] = SumsOf(Columns::Pack(grid[WorldSize - 1]));
    for (int x = WorldSize - 1; x >= 0; --x) {
        if (x >= 2) {
            sums[x - 1] = SumsOf(Columns::Pack(grid[x - 1]));
        }
        const int left = x == 0 ? WorldSize - 1 : x - 1;
        const int right = x == WorldSize - 1 ? 0 : x + 1;
        Columns::Unpack(NextColumn(sums[left], sums[x], sums[right]), next[x]);
    }
}

template <typename Columns>
void FindChangesWith(const WorldGrid& before, const WorldGrid& after, ChangedCells& cells) {
    int count = 0;
    for (int x = 0; x < WorldSize; ++x) {
        count += Columns::WriteChanges(x, before[x], after[x], cells.Xs() + count, cells.Ys() + count);
    }
    cells.SetCount(count);
}

// Each kernel is flattened, so that the templates and the column operations of its
// instruction set are compiled into it.
__attribute__((flatten)) void ComputeBaseline(const WorldGrid& grid, WorldGrid& next) {
    ComputeWith<BaselineColumns>(grid, next);
}

__attribute__((flatten)) void FindChangesBaseline(const WorldGrid& before, const WorldGrid& after,
                                                  ChangedCells& cells) {
    FindChangesWith<BaselineColumns>(before, after, cells);
}

#if defined(__x86_64__) && defined(__GNUC__)
LIFE_TARGET_AVX2 __attribute__((flatten)) void ComputeAvx2(const WorldGrid& grid, WorldGrid& next) {
    ComputeWith<Avx2Columns>(grid, next);
}

LIFE_TARGET_AVX2 __attribute__((flatten)) void FindChangesAvx2(const WorldGrid& before, const WorldGrid& after,
                                                               ChangedCells& cells) {
    FindChangesWith<Avx2Columns>(before, after, cells);
}

LIFE_TARGET_AVX512 __attribute__((flatten)) void ComputeAvx512(const WorldGrid& grid, WorldGrid& next) {
    ComputeWith<Avx512Columns>(grid, next);
}

LIFE_TARGET_AVX512 __attribute__((flatten)) void FindChangesAvx512(const WorldGrid& before, const WorldGrid& after,
                                                                   ChangedCells& cells) {
    FindChangesWith<Avx512Columns>(before, after, cells);
}
#endif

constexpr VersionFor<GenerationKernel> Kernels[] = {
    {InstructionSet::Baseline, {"Baseline", ComputeBaseline, FindChangesBaseline}},
#if defined(__x86_64__) && defined(__GNUC__)
    {InstructionSet::Avx2, {"Avx2", ComputeAvx2, FindChangesAvx2}},
    {InstructionSet::Avx512, {"Avx512", ComputeAvx512, FindChangesAvx512}},
#endif
};
}  // namespace

std::vector<GenerationKernel> SupportedGenerationKernels() { return RunnableVersions(Kernels); }

const GenerationKernel& BestGenerationKernel() {
    static const GenerationKernel best = SupportedGenerationKernels().back();
    return best;
}
