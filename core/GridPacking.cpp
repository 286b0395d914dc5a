#include "GridPacking.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {
// 32 cells per step: three steps and a tail of four make a column.
constexpr int StepCells = 32;
constexpr int Steps = WorldSize / StepCells;
constexpr int TailStart = Steps * StepCells;

__attribute__((target("avx2"))) inline __m256i LoadEight(const std::int32_t* cells)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
}

__attribute__((target("avx2"))) ColumnMask PackColumnAvx2(const GridColumn& column)
{
    // The packs work within 128-bit halves; this puts the groups of four cells back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const std::int32_t* cells = column.data();
    ColumnMask m = 0;
    for (int y = 0; y < TailStart; y += StepCells) {
        const __m256i words = _mm256_packs_epi32(LoadEight(cells + y), LoadEight(cells + y + 8));
        const __m256i moreWords = _mm256_packs_epi32(LoadEight(cells + y + 16), LoadEight(cells + y + 24));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(words, moreWords), order);
        const auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(bytes, 7)));
        m |= ColumnMask{bits} << y;
    }
    const __m128i tail = _mm_slli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + TailStart)), 31);
    return m | ColumnMask{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(tail)))} << TailStart;
}

__attribute__((target("avx2"))) void UnpackColumnAvx2(ColumnMask m, GridColumn& column)
{
    // Lane k of a group of eight cells takes bit k of the group's byte.
    const __m256i shifts = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i one = _mm256_set1_epi32(1);
    std::int32_t* cells = column.data();
    for (int y = 0; y < TailStart; y += StepCells) {
        const __m256i bits = _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(m >> y)));
        for (int group = 0; group < 4; ++group) {
            const __m256i lanes = _mm256_srlv_epi32(bits, _mm256_add_epi32(shifts, _mm256_set1_epi32(8 * group)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(cells + y + 8 * group), _mm256_and_si256(lanes, one));
        }
    }
    const __m256i tailBits = _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(m >> TailStart)));
    const __m256i tail = _mm256_and_si256(_mm256_srlv_epi32(tailBits, shifts), one);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + TailStart), _mm256_castsi256_si128(tail));
}

bool HasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
}

const ColumnCodec& BestColumnCodec()
{
    static const ColumnCodec avx2{PackColumnAvx2, UnpackColumnAvx2};
    static const ColumnCodec baseline{PackColumn, UnpackColumn};
    static const ColumnCodec& best = HasAvx2() ? avx2 : baseline;
    return best;
}
#else
const ColumnCodec& BestColumnCodec()
{
    static const ColumnCodec baseline{PackColumn, UnpackColumn};
    return baseline;
}
#endif

void PackGrid(const WorldGrid& grid, PackedColumns& columns)
{
    const ColumnCodec& codec = BestColumnCodec();
    for (int x = 0; x < WorldSize; ++x) {
        columns[x] = codec.pack(grid[x]);
    }
}
