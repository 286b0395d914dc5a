/*
 * Turns text of the two Life formats with explicit coordinates into a Pattern. Both readers step
 * over the header line, walk the remaining lines with a PatternText cursor and hand each live
 * cell, with its line number, to a ScatteredCells, whose ToPattern makes the result at the end.
 * Coordinates stay long long until then and may be negative. The line number is read before
 * TakeLine, because taking a line moves the cursor on to the next one.
 */
#include "core/LifeTextReader.h"

#include "core/PatternError.h"
#include "core/PatternText.h"
#include "core/RuleName.h"
#include "core/ScatteredCells.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// Two whole numbers separated by blanks, or nothing when the text is not that.
std::optional<std::pair<long long, long long>> TwoNumbers(std::string_view text, int line, std::string_view what) {
    text = Trim(text);
    // The text is trimmed, so a blank found here has something on both sides: "-3 7" splits at 2
    // into "-3" and "7". A third number stays in the second part, whose inner blank makes
    // ParseWholeNumber return nothing.
    const std::size_t gap = text.find_first_of(" \t");
    if (gap == std::string_view::npos) return std::nullopt;
    const auto x = ParseWholeNumber(text.substr(0, gap), line, what);
    const auto y = ParseWholeNumber(Trim(text.substr(gap)), line, what);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

// The cursor past the format's first line, which the caller has recognised.
PatternText AfterHeader(std::string_view text) {
    PatternText cursor(text);
    cursor.SkipBlanks();
    cursor.TakeLine();
    return cursor;
}

}  // namespace

Pattern ReadLife105(std::string_view text) {
    PatternText cursor = AfterHeader(text);
    ScatteredCells cells;
    long long blockX = 0;
    long long rowY = 0;
    while (!cursor.AtEnd()) {
        const int line = cursor.Line();
        std::string_view row = cursor.TakeLine();
        while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
        if (row.starts_with('#')) {
            const char kind = row.size() > 1 ? row[1] : ' ';
            if (kind == 'P') {
                const auto place = TwoNumbers(row.substr(2), line, "a block's place");
                if (!place) throw PatternError(line, "expected two whole numbers after #P");
                blockX = place->first;
                rowY = place->second;
            } else if (kind == 'R') {
                CheckRuleName(row.substr(2), line);
            }
            continue;
        }
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '*') {
                // x counts from the block's left edge: after "#P -2 5" the row ".*" adds (-1, 5).
                cells.Add(blockX + static_cast<long long>(x), rowY, line);
            } else if (row[x] != '.') {
                throw PatternError(line, "unexpected " + DescribeByte(row[x]) + " in a row of '.' and '*'");
            }
        }
        // An empty line gets here too and moves down one row.
        ++rowY;
    }
    return cells.ToPattern();
}

Pattern ReadLife106(std::string_view text) {
    PatternText cursor = AfterHeader(text);
    ScatteredCells cells;
    while (!cursor.AtEnd()) {
        const int line = cursor.Line();
        const std::string_view content = Trim(cursor.TakeLine());
        if (content.empty() || content.starts_with('#')) continue;
        const auto place = TwoNumbers(content, line, "a cell's place");
        if (!place) throw PatternError(line, "expected a cell's place as two whole numbers, found " + Quoted(content));
        cells.Add(place->first, place->second, line);
    }
    return cells.ToPattern();
}
