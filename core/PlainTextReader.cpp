/*
 * Reads rows of cells line by line into a pattern whose height grows with each row and whose width
 * is that of its longest row. Empty lines are held as a count until a later row shows that they
 * lie inside the pattern.
 */
#include "core/PlainTextReader.h"

#include "core/PatternError.h"
#include "core/PatternText.h"
#include "core/WorldGrid.h"

#include <algorithm>

Pattern ReadPlainText(std::string_view text) {
    Pattern pattern;
    PatternText cursor(text);
    bool inRows = false;
    // Empty lines become rows only when a row follows them.
    int emptyLines = 0;
    while (!cursor.AtEnd()) {
        const int line = cursor.Line();
        std::string_view row = cursor.TakeLine();
        while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
        // Once a row has been read, a '!' is no longer a comment and fails below as an unexpected
        // character.
        if (!inRows && row.starts_with('!')) continue;
        if (row.empty()) {
            emptyLines += inRows ? 1 : 0;
            continue;
        }
        inRows = true;
        // With 98 rows read, one pending empty line makes this the 100th row, which fits; two
        // would make it the 101st.
        if (pattern.height + emptyLines >= WorldSize) {
            throw PatternError(line, "the pattern is more than 100 rows tall; the world is 100 x 100");
        }
        pattern.height += emptyLines + 1;
        emptyLines = 0;
        const int y = pattern.height - 1;
        for (std::size_t x = 0; x < row.size(); ++x) {
            // Trailing blanks are already gone, so only real content counts towards the width.
            if (x == static_cast<std::size_t>(WorldSize)) {
                throw PatternError(line, "the row is more than 100 cells wide; the world is 100 x 100");
            }
            if (row[x] == 'O' || row[x] == '*') {
                pattern.cells.push_back({static_cast<int>(x), y});
            } else if (row[x] != '.') {
                throw PatternError(line, "unexpected " + DescribeByte(row[x]) + " in a row of cells");
            }
        }
        pattern.width = std::max(pattern.width, static_cast<int>(row.size()));
    }
    return pattern;
}
