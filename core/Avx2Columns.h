#pragma once

#include "core/ChangedCells.h"
#include "core/ColumnMask.h"
#include "core/ProcessorFeatures.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <cstdint>

// Column operations with AVX2. They are inline so that code built for AVX2 (the codec and the
// generation kernel) compiles them into its loops; call them only where HasAvx2() holds.
struct Avx2Columns {
    // 32 cells per step: three steps and a tail of four make a column.
    static constexpr int StepCells = 32;
    static constexpr int TailStart = WorldSize / StepCells * StepCells;

    LIFE_TARGET_AVX2 static __m256i LoadEight(const std::int32_t* cells) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
    }

    LIFE_TARGET_AVX2 static __m128i LoadFour(const std::int32_t* cells) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    }

    // Narrows 32 cells, held as four vectors of eight 32-bit values of 0 and 1 (or of 0 and -1), to
    // 32 bytes in row order.
    LIFE_TARGET_AVX2 static __m256i Narrow(__m256i a, __m256i b, __m256i c, __m256i d) {
        // The packs work within 128-bit halves; this puts the groups of four cells back in order.
        const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
        return _mm256_permutevar8x32_epi32(_mm256_packs_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d)),
                                           order);
    }

    LIFE_TARGET_AVX2 static __m256i EqualEight(const std::int32_t* a, const std::int32_t* b) {
        return _mm256_cmpeq_epi32(LoadEight(a), LoadEight(b));
    }

    LIFE_TARGET_AVX2 static ColumnMask Pack(const GridColumn& column) {
        const std::int32_t* cells = column.data();
        ColumnMask m = 0;
        for (int y = 0; y < TailStart; y += StepCells) {
            const __m256i bytes = Narrow(LoadEight(cells + y), LoadEight(cells + y + 8), LoadEight(cells + y + 16),
                                         LoadEight(cells + y + 24));
            // Moving bit 0 of every byte to bit 7 lets the byte mask collect the cells.
            m |= ColumnMask{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(bytes, 7)))} << y;
        }
        const __m128i tail = _mm_slli_epi32(LoadFour(cells + TailStart), 31);
        return m | ColumnMask{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(tail)))} << TailStart;
    }

    LIFE_TARGET_AVX2 static void Unpack(ColumnMask m, GridColumn& column) {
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

    // Bit y set where the two columns hold different values.
    LIFE_TARGET_AVX2 static ColumnMask Differ(const GridColumn& a, const GridColumn& b) {
        const std::int32_t* pa = a.data();
        const std::int32_t* pb = b.data();
        ColumnMask m = 0;
        for (int y = 0; y < TailStart; y += StepCells) {
            const __m256i same = Narrow(EqualEight(pa + y, pb + y), EqualEight(pa + y + 8, pb + y + 8),
                                        EqualEight(pa + y + 16, pb + y + 16), EqualEight(pa + y + 24, pb + y + 24));
            m |= ColumnMask{~static_cast<std::uint32_t>(_mm256_movemask_epi8(same))} << y;
        }
        const __m128i tail = _mm_cmpeq_epi32(LoadFour(pa + TailStart), LoadFour(pb + TailStart));
        return m | ColumnMask{~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(tail))) & 0xF} << TailStart;
    }

    // Writes column x and the rows in which the two columns differ; returns their number.
    LIFE_TARGET_AVX2 static int WriteChanges(int x, const GridColumn& a, const GridColumn& b, std::uint8_t* xs,
                                             std::uint8_t* ys) {
        return ChangedCells::WriteColumn(x, Differ(a, b), xs, ys);
    }
};
#endif
