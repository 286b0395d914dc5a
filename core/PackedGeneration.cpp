#include "PackedGeneration.h"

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

Lanes SplitColumn(ColumnMask m)
{
    const auto upper = (static_cast<std::uint64_t>(m << 1) & LaneBits) | static_cast<std::uint64_t>(m >> (WorldSize - 1));
    const auto lower = static_cast<std::uint64_t>(m >> (HalfRows - 1)) | static_cast<std::uint64_t>(m & 1) << (HalfRows + 1);
    return Lanes{upper, lower};
}

// Takes bits 1..50 of both lanes back as rows 0..99.
ColumnMask JoinColumn(Lanes lanes)
{
    return ColumnMask{(lanes[0] >> 1) & HalfBits} | ColumnMask{(lanes[1] >> 1) & HalfBits} << HalfRows;
}

// A column's cells and, for each cell, the sum of it and its upper and lower neighbours
// (0..3) as two bit planes.
struct ColumnSums {
    Lanes centre;
    Lanes ones;
    Lanes twos;
};

ColumnSums SumsOf(ColumnMask column)
{
    const Lanes centre = SplitColumn(column);
    const Lanes above = centre << 1;
    const Lanes below = centre >> 1;
    return {centre, above ^ centre ^ below, (above & centre) | (below & (above ^ centre))};
}

// The 3 x 3 sum s includes the cell itself: a cell lives next when s is 3, or when s is 4 and
// it is alive now. Writing s = low + 2 * high with high in 0..4 keeps the planes few.
ColumnMask NextColumn(const ColumnSums& left, const ColumnSums& middle, const ColumnSums& right)
{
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
}

void ComputePackedGeneration(const WorldGrid& grid, WorldGrid& next, PackedColumns& now, PackedColumns& after)
{
    // One pass packs, computes and unpacks column by column, so the arithmetic overlaps the
    // memory traffic. It runs from the right, which leaves the left columns of both grids in
    // the cache for the commit that follows and starts there.
    const ColumnCodec& codec = BestColumnCodec();
    std::array<ColumnSums, WorldSize> sums;
    const auto pack = [&](int x) {
        now[x] = codec.pack(grid[x]);
        sums[x] = SumsOf(now[x]);
    };
    pack(0);
    pack(WorldSize - 1);
    for (int x = WorldSize - 1; x >= 0; --x) {
        if (x >= 2) {
            pack(x - 1);
        }
        const int left = x == 0 ? WorldSize - 1 : x - 1;
        const int right = x == WorldSize - 1 ? 0 : x + 1;
        after[x] = NextColumn(sums[left], sums[x], sums[right]);
        codec.unpack(after[x], next[x]);
    }
}
