#pragma once

#include "core/ChangedCells.h"
#include "core/ColumnMask.h"
#include "core/ProcessorFeatures.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <bit>
#include <cstdint>

// Column operations with AVX-512. A compare of 16 cells gives a 16-bit mask directly, and a
// mask picks 16 cells directly, so there is no narrowing or widening. They are inline for the
// same reason as Avx2Columns; call them only where HasAvx512() holds.
struct Avx512Columns {
    // Six blocks of 16 cells, rows 0..95, and a tail of four.
    static constexpr int BlockCells = 16;
    static constexpr int TailStart = WorldSize / BlockCells * BlockCells;

    LIFE_TARGET_AVX512 static __m512i LoadSixteen(const std::int32_t* cells) { return _mm512_loadu_si512(cells); }

    LIFE_TARGET_AVX512 static __m128i LoadFour(const std::int32_t* cells) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    }

    LIFE_TARGET_AVX512 static ColumnMask Pack(const GridColumn& column) {
        const std::int32_t* cells = column.data();
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        for (int block = 0; block < 4; ++block) {
            const __m512i v = LoadSixteen(cells + BlockCells * block);
            low |= std::uint64_t{_mm512_test_epi32_mask(v, v)} << (BlockCells * block);
        }
        for (int block = 4; block < 6; ++block) {
            const __m512i v = LoadSixteen(cells + BlockCells * block);
            high |= std::uint64_t{_mm512_test_epi32_mask(v, v)} << (BlockCells * (block - 4));
        }
        const __m128i tail = LoadFour(cells + TailStart);
        high |= std::uint64_t{_mm_test_epi32_mask(tail, tail)} << (TailStart - 64);
        return ColumnMask{high} << 64 | low;
    }

    LIFE_TARGET_AVX512 static void Unpack(ColumnMask m, GridColumn& column) {
        const __m512i one = _mm512_set1_epi32(1);
        std::int32_t* cells = column.data();
        const auto low = static_cast<std::uint64_t>(m);
        const auto high = static_cast<std::uint64_t>(m >> 64);
        for (int block = 0; block < 4; ++block) {
            const auto rows = static_cast<__mmask16>(low >> (BlockCells * block));
            _mm512_storeu_si512(cells + BlockCells * block, _mm512_maskz_mov_epi32(rows, one));
        }
        for (int block = 4; block < 6; ++block) {
            const auto rows = static_cast<__mmask16>(high >> (BlockCells * (block - 4)));
            _mm512_storeu_si512(cells + BlockCells * block, _mm512_maskz_mov_epi32(rows, one));
        }
        const auto tailRows = static_cast<__mmask8>(high >> (TailStart - 64));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + TailStart),
                         _mm_maskz_mov_epi32(tailRows, _mm_set1_epi32(1)));
    }

    LIFE_TARGET_AVX512 static __mmask16 DifferSixteen(const std::int32_t* a, const std::int32_t* b) {
        return _mm512_cmpneq_epi32_mask(LoadSixteen(a), LoadSixteen(b));
    }

    // Writes column x and the rows of the set bits of 64 rows from first on, with one compression
    // however many there are, so that no loop runs once per changed cell; returns their number.
    LIFE_TARGET_AVX512 static int WriteRows(int x, int first, __mmask64 rows, std::uint8_t* xs, std::uint8_t* ys) {
        static_assert(ChangedCells::Slack >= 64, "one compression writes 64 entries");
        const __m512i offsets =
            _mm512_set_epi8(63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41,
                            40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,
                            17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
        const __m512i rowNumbers = _mm512_add_epi8(offsets, _mm512_set1_epi8(static_cast<char>(first)));
        const __m512i compressed = _mm512_maskz_compress_epi8(rows, rowNumbers);
        const int n = std::popcount(_cvtmask64_u64(rows));
        // Rarely more than 16 rows of a block change, and short stores touch fewer cache lines.
        if (n > 16) {
            _mm512_storeu_si512(ys, compressed);
            _mm512_storeu_si512(xs, _mm512_set1_epi8(static_cast<char>(x)));
        } else {
            _mm512_mask_storeu_epi8(ys, 0xFFFF, compressed);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(xs), _mm_set1_epi8(static_cast<char>(x)));
        }
        return n;
    }

    // Writes column x and the rows in which the two columns differ; returns their number. The
    // masks stay in mask registers from the compares to the compressions.
    LIFE_TARGET_AVX512 static int WriteChanges(int x, const GridColumn& a, const GridColumn& b, std::uint8_t* xs,
                                               std::uint8_t* ys) {
        const std::int32_t* pa = a.data();
        const std::int32_t* pb = b.data();
        const __mmask64 low =
            _mm512_kunpackd(_mm512_kunpackw(DifferSixteen(pa + 48, pb + 48), DifferSixteen(pa + 32, pb + 32)),
                            _mm512_kunpackw(DifferSixteen(pa + 16, pb + 16), DifferSixteen(pa, pb)));
        const __mmask8 tail = _mm_cmpneq_epi32_mask(LoadFour(pa + TailStart), LoadFour(pb + TailStart));
        const __mmask64 high =
            _mm512_kunpackd(tail, _mm512_kunpackw(DifferSixteen(pa + 80, pb + 80), DifferSixteen(pa + 64, pb + 64)));
        const int n = WriteRows(x, 0, low, xs, ys);
        return n + WriteRows(x, 64, high, xs + n, ys + n);
    }
};
#endif
