/*
 * Chooses the reader for pattern text by its first byte that is not blank, after refusing text
 * that is too large or empty.
 */
#include "core/PatternReader.h"

#include "core/PatternError.h"
#include "core/PatternText.h"
#include "core/PlainTextReader.h"
#include "core/RleReader.h"

Pattern ReadPattern(std::string_view text) {
    if (text.size() > MaxPatternBytes) throw PatternError("The pattern is larger than 1 MiB");
    PatternText cursor(text);
    cursor.SkipBlanks();
    if (cursor.AtEnd()) throw PatternError("The pattern is empty");
    switch (cursor.Peek()) {
        case '#':
        case 'x': return RleReader(text).Read();
        case '!':
        case '.':
        case 'O':
        // The reader gets the whole text, not what follows the skipped blanks, so its line numbers
        // still count from the top.
        case '*': return ReadPlainText(text);
        default:
            throw PatternError(cursor.Line(), "unexpected " + DescribeByte(cursor.Peek()) +
                                                  ": neither an RLE header nor a row of '.' and 'O'");
    }
}
