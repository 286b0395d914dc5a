/*
 * Reads RLE text into a Pattern: comment lines, a header, then runs up to '!'. Read takes whole
 * lines until it meets the header or a first run, then ReadCells goes on character by character,
 * with ReadRunCount and AddRun handling each run. The steps share the cursor, the pattern being
 * built, the position x_, y_ of the next cell, and lineOfHeader_, where 0 means that no header was
 * found. Read moves the pattern out at the end, so a reader serves for one call.
 */
#include "core/RleReader.h"

#include "core/PatternError.h"
#include "core/RuleName.h"
#include "core/WorldGrid.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The remainder keeps the sign of value, so WorldSize is added before the second one: -3 gives -3,
// then 97, and 250 gives 50, then 150, then 50.
int WrapToWorld(long long value) { return static_cast<int>(((value % WorldSize) + WorldSize) % WorldSize); }

// These letters only select a clearer error message in ReadCells; they are never read as cells.
bool IsMultiStateLetter(char c) { return c == '.' || (c >= 'A' && c <= 'X') || (c >= 'p' && c <= 'y'); }
}  // namespace

// ReadPattern uses this test too, so both agree on which text may begin without a header.
bool StartsRleCells(char c) { return c == 'b' || c == 'o' || c == '$' || IsDigit(c); }

RleReader::RleReader(std::string_view text) : text_(text) {}

Pattern RleReader::Read() {
    while (lineOfHeader_ == 0) {
        text_.SkipBlanks();
        if (text_.AtEnd()) throw PatternError("The pattern has no header line 'x = ..., y = ...' and no cells");
        const int line = text_.Line();
        if (StartsRleCells(text_.Peek())) {
            // Runs without a header, as patterns are often posted: the box is where the live cells are.
            pattern_.width = WorldSize;
            pattern_.height = WorldSize;
            break;
        }
        const std::string_view content = Trim(text_.TakeLine());
        if (content.starts_with('#')) {
            ReadCommentLine(content, line);
        } else if (content.starts_with('x')) {
            // Set before ReadHeader runs, since its errors carry this number. It also ends the
            // loop.
            lineOfHeader_ = line;
            ReadHeader(content);
        } else {
            throw PatternError(line, "expected the header 'x = ..., y = ...' or runs of 'b', 'o' and '$'");
        }
    }
    ReadCells();
    // Without a header the box shrinks from the whole world to the live cells' extent, still
    // measured from (0, 0): "$2bo!" has its one cell at (2, 1) and gives 3 x 2. With no live cells
    // it is 0 x 0.
    if (lineOfHeader_ == 0) {
        pattern_.width = 0;
        pattern_.height = 0;
        for (const PatternCell& cell : pattern_.cells) {
            pattern_.width = std::max(pattern_.width, cell.x + 1);
            pattern_.height = std::max(pattern_.height, cell.y + 1);
        }
    }
    return std::move(pattern_);
}

void RleReader::ReadCommentLine(std::string_view line, int number) {
    const char kind = line.size() > 1 ? line[1] : ' ';
    // For a lone '#', substr(2) would start past the end and throw std::out_of_range, so the rest
    // is taken from 1 and is empty.
    const std::string_view rest = Trim(line.substr(line.size() > 1 ? 2 : 1));
    if (kind == 'r') {
        CheckRuleName(rest, number);
    } else if (kind == 'P' || kind == 'R') {
        const std::size_t gap = rest.find_first_of(" \t");
        const auto x = ParseWholeNumber(rest.substr(0, gap), number, "the corner");
        // Without a gap there is no second number, and substr(npos) would throw; the missing value
        // leads to the PatternError below.
        const auto y = gap == std::string_view::npos ? std::nullopt
                                                     : ParseWholeNumber(Trim(rest.substr(gap)), number, "the corner");
        if (!x || !y) throw PatternError(number, "expected two whole numbers after #" + std::string(1, kind));
        // A corner outside the world is wrapped, not refused, and a later corner line replaces an
        // earlier one.
        pattern_.corner = PatternCell{WrapToWorld(*x), WrapToWorld(*y)};
    }
}

void RleReader::ReadHeader(std::string_view line) {
    std::optional<long long> width;
    std::optional<long long> height;
    while (!line.empty()) {
        std::size_t comma = line.find(',');
        const std::size_t equals = line.substr(0, comma).find('=');
        // Golly's shape suffix of a rule holds a comma of its own (B3/S23:T100,100).
        const bool shapedRule = equals != std::string_view::npos && Trim(line.substr(0, equals)) == "rule" &&
                                line.substr(0, comma).find(':') != std::string_view::npos;
        // In "rule = B3/S23:T100,100" the first comma is inside the shape, so the item runs to the
        // next one. Cut at the first, the leftover "100" would be refused as an item without '='.
        if (shapedRule && comma != std::string_view::npos) comma = line.find(',', comma + 1);
        const std::string_view item = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        if (equals == std::string_view::npos) {
            throw PatternError(lineOfHeader_, "expected 'name = value' in the header, found " + Quoted(Trim(item)));
        }
        // equals was found in line, but item begins at the same place and reaches at least as far,
        // so the index holds for both.
        const std::string_view name = Trim(item.substr(0, equals));
        const std::string_view value = Trim(item.substr(equals + 1));
        if (name == "rule") {
            CheckRuleName(value, lineOfHeader_);
            continue;
        }
        if (name == "x" || name == "y") {
            const auto size = ParseWholeNumber(value, lineOfHeader_, "the header's " + std::string(name));
            if (!size || *size < 0) {
                throw PatternError(lineOfHeader_, "expected a cell count after " + std::string(name) + " =");
            }
            (name == "x" ? width : height) = size;
        } else {
            throw PatternError(lineOfHeader_, "unknown header item " + Quoted(name));
        }
    }
    if (!width || !height) throw PatternError(lineOfHeader_, "the header needs both x and y");
    // Checked while the sizes are still long long, before they are narrowed to int. Sizes of 0
    // pass.
    if (*width > WorldSize || *height > WorldSize) {
        throw PatternError(lineOfHeader_, "the pattern is " + std::to_string(*width) + " x " + std::to_string(*height) +
                                              " cells; the world is 100 x 100");
    }
    pattern_.width = static_cast<int>(*width);
    pattern_.height = static_cast<int>(*height);
}

void RleReader::ReadCells() {
    while (true) {
        text_.SkipBlanks();
        if (text_.AtEnd()) throw PatternError("The pattern ends without '!'");
        if (text_.Peek() == '!') return;
        // The count is read before it is known whether a valid tag follows, so "12" at the end of
        // the text gets as far as the AtEnd test below.
        const int count = ReadRunCount();
        const char tag = text_.Peek();
        if (tag == 'b' || tag == 'o' || tag == '$') {
            AddRun(tag, count);
            text_.Advance();
        } else if (text_.AtEnd()) {
            throw PatternError("The pattern ends without '!'");
        } else if (IsMultiStateLetter(tag)) {
            throw PatternError(text_.Line(), std::string("cell state '") + tag + "' needs a multi-state rule");
        } else {
            throw PatternError(text_.Line(), "unexpected " + DescribeByte(tag));
        }
    }
}

// The count before a tag, 1 when there is none; the cursor stops on the tag.
int RleReader::ReadRunCount() {
    if (!IsDigit(text_.Peek())) return 1;
    const int line = text_.Line();
    long long count = 0;
    while (IsDigit(text_.Peek())) {
        count = count * 10 + (text_.Peek() - '0');
        // The limit is tested at each digit, which keeps count from overflowing and makes the cast
        // to int below exact.
        if (count > MaxPatternNumber) throw PatternError(line, "a run count is too large");
        text_.Advance();
    }
    if (count == 0) throw PatternError(line, "a run count of 0");
    // Blanks, line breaks included, may stand between a count and its tag.
    text_.SkipBlanks();
    return static_cast<int>(count);
}

void RleReader::AddRun(char tag, int count) {
    // Dead runs and row ends may overshoot the box harmlessly; x_ and y_ stop at its edge, so they
    // never overflow however many runs follow.
    if (tag == '$') {
        // "3$" moves down three rows at once, so it ends the current row and leaves two empty.
        y_ = std::min(pattern_.height, y_ + count);
        x_ = 0;
    } else if (tag == 'b') {
        x_ = std::min(pattern_.width, x_ + count);
    } else {
        const bool headerless = lineOfHeader_ == 0;
        if (y_ >= pattern_.height) {
            throw PatternError(text_.Line(),
                               headerless ? "the pattern is more than 100 rows tall; the world is 100 x 100"
                                          : "live cells below the header's y = " + std::to_string(pattern_.height));
        }
        // x_ never passes the width, so the difference is the room left in the row: with width 5
        // and x_ at 3, two live cells fit and three throw.
        if (count > pattern_.width - x_) {
            throw PatternError(text_.Line(),
                               headerless ? "the pattern is more than 100 cells wide; the world is 100 x 100"
                                          : "live cells beyond the header's x = " + std::to_string(pattern_.width));
        }
        // The position only moves forward along a row and down, so the cells are stored in reading
        // order, as Pattern promises.
        for (int k = 0; k < count; ++k) pattern_.cells.push_back({x_ + k, y_});
        x_ += count;
    }
}
