/*
 * Cursor steps and small text helpers for the pattern readers. The cursor, TakeLine and Trim work
 * on views and copy nothing, so the caller's text must outlive them. Every move past a line break
 * goes through Advance, which keeps the line count right.
 */
#include "core/PatternText.h"

#include "core/PatternError.h"

#include <cstdio>

PatternText::PatternText(std::string_view text) : text_(text) {
    // Editors on Windows often start UTF-8 text with a byte order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text_.starts_with(ByteOrderMark)) position_ = ByteOrderMark.size();
}

std::string_view PatternText::TakeLine() {
    const std::size_t start = position_;
    std::size_t end = text_.find('\n', start);
    if (end == std::string_view::npos) end = text_.size();
    position_ = end;
    // The cursor is on the LF or at the end of the text. Advance steps over the LF and counts it,
    // and does nothing at the end.
    Advance();
    std::string_view line = text_.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void PatternText::SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Advance();
}

std::string DescribeByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("character '") + c + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t Longest = 30;
    std::string quoted = "'";
    for (const char c : text.substr(0, Longest)) {
        const auto byte = static_cast<unsigned char>(c);
        quoted += byte >= 0x20 && byte < 0x7F ? c : '?';
    }
    return quoted + (text.size() > Longest ? "...'" : "'");
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<long long> ParseWholeNumber(std::string_view text, int line, std::string_view what) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Reached with nothing left for "" and for a lone "-"; neither is a number.
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so value never exceeds 9,999,999,999 and cannot overflow,
        // however many digits follow.
        if (value > MaxPatternNumber) throw PatternError(line, std::string(what) + " is too large");
    }
    return negative ? -value : value;
}
