#include "core/ColumnMask.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// A column of 100 cells is six blocks of 16 cells and a tail of 4; SSE2 (always present on
// x86-64) handles a block with one byte mask, other targets fall back to a loop.
namespace {
constexpr int BlockCells = 16;
constexpr int Blocks = WorldSize / BlockCells;
constexpr int TailStart = Blocks * BlockCells;

#ifdef __SSE2__
__m128i Load(const std::int32_t* cells) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)); }

// Narrows sixteen 32-bit values (each 0 or 1, or each 0 or -1) to sixteen bytes.
__m128i NarrowBlock(__m128i a, __m128i b, __m128i c, __m128i d) {
    return _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}
#endif
}  // namespace

ColumnMask PackColumn(const GridColumn& column) {
    ColumnMask m = 0;
#ifdef __SSE2__
    const std::int32_t* cells = column.data();
    for (int block = 0; block < Blocks; ++block) {
        const std::int32_t* p = cells + block * BlockCells;
        const __m128i bytes = NarrowBlock(Load(p), Load(p + 4), Load(p + 8), Load(p + 12));
        // Moving bit 0 of every byte to bit 7 lets movemask collect the cells.
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes, 7)));
        m |= ColumnMask{bits} << (block * BlockCells);
    }
    const __m128i tail = _mm_slli_epi32(Load(cells + TailStart), 31);
    const auto tailBits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(tail)));
    m |= ColumnMask{tailBits} << TailStart;
#else
    for (int y = 0; y < WorldSize; ++y) {
        m |= ColumnMask{static_cast<unsigned>(column[y] & 1)} << y;
    }
#endif
    return m;
}

void UnpackColumn(ColumnMask m, GridColumn& column) {
#ifdef __SSE2__
    // Every 4 bits select one of 16 ready-made groups of four cells: a load and a store per
    // group, with no shuffles.
    alignas(16) static constexpr std::int32_t Groups[16][4] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0},
        {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    std::int32_t* cells = column.data();
    auto low = static_cast<std::uint64_t>(m);
    for (int y = 0; y < 64; y += 4, low >>= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + y), Load(Groups[low & 15]));
    }
    auto high = static_cast<std::uint64_t>(m >> 64);
    for (int y = 64; y < WorldSize; y += 4, high >>= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + y), Load(Groups[high & 15]));
    }
#else
    for (int y = 0; y < WorldSize; ++y) {
        column[y] = static_cast<std::int32_t>((m >> y) & 1);
    }
#endif
}

ColumnMask DifferingCells(const GridColumn& a, const GridColumn& b) {
    ColumnMask m = 0;
#ifdef __SSE2__
    const std::int32_t* pa = a.data();
    const std::int32_t* pb = b.data();
    const auto equal = [&](int offset) { return _mm_cmpeq_epi32(Load(pa + offset), Load(pb + offset)); };
    for (int block = 0; block < Blocks; ++block) {
        const int o = block * BlockCells;
        const __m128i same = NarrowBlock(equal(o), equal(o + 4), equal(o + 8), equal(o + 12));
        const auto bits = ~static_cast<unsigned>(_mm_movemask_epi8(same)) & 0xFFFF;
        m |= ColumnMask{bits} << o;
    }
    const auto tailBits = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(equal(TailStart)))) & 0xF;
    m |= ColumnMask{tailBits} << TailStart;
#else
    for (int y = 0; y < WorldSize; ++y) {
        m |= ColumnMask{a[y] != b[y] ? 1u : 0u} << y;
    }
#endif
    return m;
}
