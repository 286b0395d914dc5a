#pragma once

#include "core/ColumnMask.h"
#include "core/WorldGrid.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

// The cells in which two grids differ, in scan order, as a column byte and a row byte each.
class ChangedCells {
public:
    // Vector code writes a whole block of entries at a time and then keeps only the real ones,
    // so both arrays have room for this many entries past a full grid.
    static constexpr int Slack = 64;

    int Count() const { return count_; }
    int X(int i) const { return xs_[i]; }
    int Y(int i) const { return ys_[i]; }

    // A kernel fills the list by writing entries from the start and then setting their number;
    // it keeps the number in a local meanwhile, since every byte it writes could alias a member.
    std::uint8_t* Xs() { return xs_.data(); }
    std::uint8_t* Ys() { return ys_.data(); }
    void SetCount(int count) { count_ = count; }

    // Writes column x and the row of each set bit of rows, in row order; returns their number.
    // The first few of every 64 rows are written whether they exist or not (the Slack has room),
    // so that the loop for the rest is rarely entered and its end rarely mispredicted.
    static int WriteColumn(int x, ColumnMask rows, std::uint8_t* xs, std::uint8_t* ys) {
        constexpr int Unconditional = 4;
        int n = 0;
        for (const int first : {0, 64}) {
            auto bits = static_cast<std::uint64_t>(rows >> first);
            const int count = std::popcount(bits);
            for (int k = 0; k < Unconditional; ++k) {
                xs[n + k] = static_cast<std::uint8_t>(x);
                ys[n + k] = static_cast<std::uint8_t>(first + std::countr_zero(bits));
                bits &= bits - 1;
            }
            for (int k = Unconditional; k < count; ++k) {
                xs[n + k] = static_cast<std::uint8_t>(x);
                ys[n + k] = static_cast<std::uint8_t>(first + std::countr_zero(bits));
                bits &= bits - 1;
            }
            n += count;
        }
        return n;
    }

private:
    std::array<std::uint8_t, WorldSize * WorldSize + Slack> xs_;
    std::array<std::uint8_t, WorldSize * WorldSize + Slack> ys_;
    int count_ = 0;
};
