#pragma once

#include <cstddef>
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
