/*
 * Picks the duty marks out of a header's text, one line at a time, passing over lines that are not
 * comments or do not begin with a bracketed mark.
 */
#include "tests/backend/Checklist.h"

#include <cctype>

namespace {
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}
}  // namespace

Checklist::Checklist(std::string_view header) {
    while (!header.empty()) {
        const std::size_t end = header.find('\n');
        std::string_view line = header.substr(0, end);
        // A last line without a newline ends the loop.
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        if (line.substr(0, 2) != "//") continue;
        line = Trimmed(line.substr(2));
        // The length is checked first, so the indexes stay inside the line.
        if (line.size() < 4 || line[0] != '[' || line[2] != ']') continue;
        const char mark = line[1] == 'x' || line[1] == ' ' || line[1] == '-' ? line[1] : '?';
        line = Trimmed(line.substr(3));
        // The name ends at the first character that is no letter or digit, as the colon in
        // "CloseRequest: no window".
        std::size_t length = 0;
        while (length < line.size() && std::isalnum(static_cast<unsigned char>(line[length]))) ++length;
        marks_[std::string(line.substr(0, length))] = mark;
    }
}

char Checklist::MarkOf(DutyStatus status) {
    switch (status) {
        case DutyStatus::Driven: return 'x';
        case DutyStatus::AtDefault: return ' ';
        case DutyStatus::NotDriven: return '-';
    }
    return '?';
}
