/*
 * Recognises the format of pattern text from its first non-blank characters and passes the text to
 * the matching reader. The cursor here serves only that choice; the readers get the whole text, so
 * the line numbers in their errors count from its real first line. The Life headers are tested
 * before the switch because they also begin with '#', which would send them to RleReader.
 */
#include "core/PatternReader.h"

#include "core/LifeTextReader.h"
#include "core/PatternError.h"
#include "core/PatternText.h"
#include "core/PlainTextReader.h"
#include "core/RleReader.h"

#include <cctype>

namespace {
// True when the line starts with the header, whose case varies among the programs writing it.
bool StartsWithHeader(std::string_view line, std::string_view header) {
    if (line.size() < header.size()) return false;
    for (std::size_t k = 0; k < header.size(); ++k) {
        // The casts matter where char is signed: tolower is undefined for negative values other
        // than EOF.
        if (std::tolower(static_cast<unsigned char>(line[k])) != std::tolower(static_cast<unsigned char>(header[k])))
            return false;
    }
    return true;
}
}  // namespace

Pattern ReadPattern(std::string_view text) {
    if (text.size() > MaxPatternBytes) throw PatternError("The pattern is larger than 1 MiB");
    PatternText cursor(text);
    cursor.SkipBlanks();
    if (cursor.AtEnd()) throw PatternError("The pattern is empty");
    const std::string_view rest = cursor.Rest();
    if (StartsWithHeader(rest, Life105Header)) return ReadLife105(text);
    if (StartsWithHeader(rest, Life106Header)) return ReadLife106(text);
    switch (cursor.Peek()) {
        case '#':
        case 'x': return RleReader(text).Read();
        case '!':
        case '.':
        case 'O':
        case '*': return ReadPlainText(text);
        default:
            if (StartsRleCells(cursor.Peek())) return RleReader(text).Read();
            throw PatternError(cursor.Line(), "unexpected " + DescribeByte(cursor.Peek()) +
                                                  ": neither an RLE header, nor runs of 'b', 'o' and '$', nor a "
                                                  "row of '.' and 'O'");
    }
}
