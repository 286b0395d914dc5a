#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Pattern text longer than this is refused before it is read; callers reading files can stop there.
constexpr std::size_t MaxPatternBytes = 1024 * 1024;

enum class PatternFormat { Rle, PlainText };

struct PatternCell {
    int x;
    int y;
    bool operator==(const PatternCell&) const = default;
};

// A pattern as read from text: a box of width x height cells whose top-left corner is (0, 0),
// the live cells in it in reading order, and the world cell the corner goes to when the text
// names one (in 0..99).
struct Pattern {
    int width = 0;
    int height = 0;
    std::vector<PatternCell> cells;
    std::optional<PatternCell> corner;
};
