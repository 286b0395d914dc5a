#include "ColumnMask.h"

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
__m128i Load(const std::int32_t* cells)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
}

// Narrows sixteen 32-bit values (each 0 or 1, or each 0 or -1) to sixteen bytes.
__m128i NarrowBlock(__m128i a, __m128i b, __m128i c, __m128i d)
{
    return _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}
#endif
}

ColumnMask PackColumn(const GridColumn& column)
{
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

void UnpackColumn(ColumnMask m, GridColumn& column)
{
#ifdef __SSE2__
    std::int32_t* cells = column.data();
    const __m128i lowSelect = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    const __m128i highSelect = _mm_slli_epi16(lowSelect, 8);
    const __m128i zero = _mm_setzero_si128();
    // Spreads eight bits into eight 16-bit lanes of 0 or 1 and widens them to 32 bits.
    const auto storeEight = [&](std::int32_t* out, unsigned bits, __m128i select, bool wholeEight) {
        const __m128i spread = _mm_set1_epi16(static_cast<short>(bits));
        const __m128i lanes = _mm_srli_epi16(_mm_cmpeq_epi16(_mm_and_si128(spread, select), select), 15);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(lanes, zero));
        if (wholeEight) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(lanes, zero));
        }
    };
    for (int block = 0; block < Blocks; ++block) {
        const auto bits = static_cast<unsigned>(m >> (block * BlockCells)) & 0xFFFF;
        std::int32_t* p = cells + block * BlockCells;
        storeEight(p, bits, lowSelect, true);
        storeEight(p + 8, bits, highSelect, true);
    }
    storeEight(cells + TailStart, static_cast<unsigned>(m >> TailStart) & 0xF, lowSelect, false);
#else
    for (int y = 0; y < WorldSize; ++y) {
        column[y] = static_cast<std::int32_t>((m >> y) & 1);
    }
#endif
}

ColumnMask DifferingCells(const GridColumn& a, const GridColumn& b)
{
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
