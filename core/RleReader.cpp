/*
 * Turns run-length encoded text into a Pattern in one pass from front to back. Comment lines and
 * the header are taken a whole line at a time until lineOfHeader_ is set. Only then are the cells
 * read token by token, because each run is checked against the width and height that the header
 * stored. x_ and y_ carry the place of the next cell within that box from one run to the next. The
 * first fault ends the reading with a PatternError. Read moves the finished pattern out, so a
 * reader serves for one call.
 */
#include "core/RleReader.h"

#include "core/PatternError.h"
#include "core/WorldGrid.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace {
// Larger numbers in a header, a corner or a run count are refused rather than risk overflow.
constexpr long long MaxNumber = 999'999'999;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number with an optional minus sign, or nothing when s is not one.
std::optional<long long> ParseNumber(std::string_view s, int line, std::string_view what) {
    const bool negative = s.starts_with('-');
    if (negative) s.remove_prefix(1);
    // A lone minus sign ends up here too, so "-" is no number rather than 0.
    if (s.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value reaches at most 9,999,999,999 before the throw, well
        // within a long long.
        if (value > MaxNumber) throw PatternError(line, std::string(what) + " is too large");
    }
    return negative ? -value : value;
}

// The second remainder is for negative values, whose first remainder in C++ is negative or 0: -3
// stays -3, becomes 97 and stays 97, while 250 goes to 50, 150 and 50 again. The result is in
// 0..99.
int WrapToWorld(long long value) { return static_cast<int>(((value % WorldSize) + WorldSize) % WorldSize); }

bool IsMultiStateLetter(char c) { return c == '.' || (c >= 'A' && c <= 'X') || (c >= 'p' && c <= 'y'); }

void CheckRule(std::string_view rule, int line) {
    if (!IsConwayRule(rule)) {
        throw PatternError(line, "unsupported rule " + Quoted(Trim(rule)) + ": only B3/S23 is simulated");
    }
}
}  // namespace

bool IsConwayRule(std::string_view rule) {
    std::string lower;
    // std::tolower is undefined for a negative char other than EOF, hence the step through
    // unsigned char.
    for (const char c : Trim(rule)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "b3/s23" || lower == "23/3";
}

RleReader::RleReader(std::string_view text) : text_(text) {}

Pattern RleReader::Read() {
    while (lineOfHeader_ == 0) {
        text_.SkipBlanks();
        if (text_.AtEnd()) throw PatternError("The pattern has no header line 'x = ..., y = ...'");
        // Taken before TakeLine moves the cursor on, so that errors name the line being read.
        const int line = text_.Line();
        const std::string_view content = Trim(text_.TakeLine());
        if (content.starts_with('#')) {
            ReadCommentLine(content, line);
        } else if (content.starts_with('x')) {
            // Set before ReadHeader runs, because its errors quote this line; leaving 0 is also
            // what ends the loop.
            lineOfHeader_ = line;
            ReadHeader(content);
        } else {
            throw PatternError(line, "expected the header 'x = ..., y = ...'");
        }
    }
    ReadCells();
    return std::move(pattern_);
}

void RleReader::ReadCommentLine(std::string_view line, int number) {
    // A bare "#" has no letter after it. It gets a blank kind and an empty rest, and is passed
    // over like the other kinds not tested below.
    const char kind = line.size() > 1 ? line[1] : ' ';
    const std::string_view rest = Trim(line.substr(line.size() > 1 ? 2 : 1));
    if (kind == 'r') {
        CheckRule(rest, number);
    } else if (kind == 'P' || kind == 'R') {
        const std::size_t gap = rest.find_first_of(" \t");
        const auto x = ParseNumber(rest.substr(0, gap), number, "the corner");
        // With a single number there is no gap, so y stays empty and the check below throws. A
        // third number fails as well: in "5 3 7" the second part is "3 7", whose blank is not a
        // digit.
        const auto y =
            gap == std::string_view::npos ? std::nullopt : ParseNumber(Trim(rest.substr(gap)), number, "the corner");
        if (!x || !y) throw PatternError(number, "expected two whole numbers after #" + std::string(1, kind));
        // A corner may lie off the world and is wrapped onto it: "#P -5 120" gives column 95, row
        // 20. A later corner line replaces an earlier one.
        pattern_.corner = PatternCell{WrapToWorld(*x), WrapToWorld(*y)};
    }
}

void RleReader::ReadHeader(std::string_view line) {
    std::optional<long long> width;
    std::optional<long long> height;
    // Each pass cuts off the text up to the next comma, and a missing comma empties the line and
    // so ends the loop. A comma at the very end is accepted, but an empty item between two commas
    // fails for want of '='. When x or y is repeated, the last one counts.
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        const std::string_view item = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            throw PatternError(lineOfHeader_, "expected 'name = value' in the header, found " + Quoted(Trim(item)));
        }
        const std::string_view name = Trim(item.substr(0, equals));
        const std::string_view value = Trim(item.substr(equals + 1));
        if (name == "x" || name == "y") {
            const auto size = ParseNumber(value, lineOfHeader_, "the header's " + std::string(name));
            if (!size || *size < 0) {
                throw PatternError(lineOfHeader_, "expected a cell count after " + std::string(name) + " =");
            }
            (name == "x" ? width : height) = size;
        } else if (name == "rule") {
            CheckRule(value, lineOfHeader_);
        } else {
            throw PatternError(lineOfHeader_, "unknown header item " + Quoted(name));
        }
    }
    if (!width || !height) throw PatternError(lineOfHeader_, "the header needs both x and y");
    // Negative sizes were refused above, so past this check both lie in 0..100 and the casts to
    // int lose nothing. A size of 0 is allowed; AddRun then refuses any live cell.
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
        // '!' ends the pattern only where a run could start. After a count, as in "3!", it is
        // reported as an unexpected byte. Text after the '!' is not read.
        if (text_.Peek() == '!') return;
        const int count = ReadRunCount();
        const char tag = text_.Peek();
        if (tag == 'b' || tag == 'o' || tag == '$') {
            // The run is added while the cursor is still on its tag, so that AddRun's errors name
            // the tag's line.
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
    // Kept from the first digit, since the errors below belong to the count.
    const int line = text_.Line();
    long long count = 0;
    while (IsDigit(text_.Peek())) {
        count = count * 10 + (text_.Peek() - '0');
        // Refusing larger counts here is also what lets the cast to int below keep the value.
        if (count > MaxNumber) throw PatternError(line, "a run count is too large");
        text_.Advance();
    }
    if (count == 0) throw PatternError(line, "a run count of 0");
    text_.SkipBlanks();
    return static_cast<int>(count);
}

// Cells are stored relative to the box, without the corner. Counts are at least 1, as ReadRunCount
// refuses 0, so the place only moves forward and no live cell is stored twice.
void RleReader::AddRun(char tag, int count) {
    // Dead runs and row ends may overshoot the box harmlessly; x_ and y_ stop at its edge, so they
    // never overflow however many runs follow.
    if (tag == '$') {
        y_ = std::min(pattern_.height, y_ + count);
        x_ = 0;
    } else if (tag == 'b') {
        x_ = std::min(pattern_.width, x_ + count);
    } else {
        if (y_ >= pattern_.height) {
            throw PatternError(text_.Line(), "live cells below the header's y = " + std::to_string(pattern_.height));
        }
        // Compares with the room left in the row: with a width of 3 and x_ at 1, a count of 2
        // fills columns 1 and 2, and a count of 3 throws before any of its cells is stored.
        if (count > pattern_.width - x_) {
            throw PatternError(text_.Line(), "live cells beyond the header's x = " + std::to_string(pattern_.width));
        }
        for (int k = 0; k < count; ++k) pattern_.cells.push_back({x_ + k, y_});
        x_ += count;
    }
}
