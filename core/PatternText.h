#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A cursor over pattern text that knows the number of the line it stands on. A line ends at LF;
// a CR before the LF belongs to the line break, so LF and CRLF text read alike.
class PatternText {
public:
    explicit PatternText(std::string_view text);

    bool AtEnd() const { return position_ >= text_.size(); }
    // The byte under the cursor; '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
    void Advance() {
        if (AtEnd()) return;
        if (text_[position_] == '\n') ++line_;
        ++position_;
    }
    int Line() const { return line_; }
    // The text from the cursor to the end.
    std::string_view Rest() const { return text_.substr(position_); }

    // The rest of the current line without its line break; the cursor moves to the next line.
    std::string_view TakeLine();
    void SkipBlanks();

private:
    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

// Space, tab, CR or LF.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Text from the input as an error message quotes it: in single quotes, at most 30 bytes of it,
// with '?' for bytes that do not print.
std::string Quoted(std::string_view text);

// A byte as an error message names it: character 'x' when printable, byte 0x00 when not.
std::string DescribeByte(char c);

// The text without blanks at either end.
std::string_view Trim(std::string_view text);

// Larger numbers in a header, a corner, a run count or a cell's place are refused rather than
// risk overflow.
constexpr long long MaxPatternNumber = 999'999'999;

// A whole decimal number with an optional minus sign, or nothing when the text is not one. Throws
// PatternError on the line, naming what the number is, when it is larger than MaxPatternNumber.
std::optional<long long> ParseWholeNumber(std::string_view text, int line, std::string_view what);
