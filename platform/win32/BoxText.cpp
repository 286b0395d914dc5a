/*
 * Wraps the lines of a message at spaces by measured width. BoxText splits the text at its
 * newlines and has each line wrapped on its own; Wrapped tries the whole line first, then lets
 * Pieces divide it for a growing count until the result fits. Widths come only from the measure
 * function passed in, so the wrapping itself does not depend on a font or a screen.
 */
#include "platform/win32/BoxText.h"

#include "platform/win32/Utf16.h"
#include "platform/win32/WindowsApi.h"

#include <vector>

namespace {

// The result has at least one word, an empty one for an empty line. Two spaces in a row give an
// empty word between them, so joining with single spaces brings both back.
std::vector<std::wstring> Words(const std::wstring& line) {
    std::vector<std::wstring> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(L' ', start);
        words.push_back(line.substr(start, space == std::wstring::npos ? space : space - start));
        if (space == std::wstring::npos) return words;
        start = space + 1;
    }
}

// The words in lines of about an even share of the width each: a line ends once it reaches its
// share, or before a word that would take it past widest.
std::vector<std::wstring> Pieces(const std::vector<std::wstring>& words, const TextWidth& measure, int count,
                                 int widest) {
    std::wstring all;
    for (const std::wstring& word : words) all += (all.empty() ? L"" : L" ") + word;
    // Rounded up. At 10 pixels a character, "aaa bbb ccc ddd" is 150 wide, so a count of 2 gives a
    // share of 75; with widest 80 the lines are "aaa bbb" and "ccc ddd", 70 each.
    const int share = (measure(all) + count - 1) / count;
    std::vector<std::wstring> pieces(1);
    for (const std::wstring& word : words) {
        const std::wstring& line = pieces.back();
        // The reference line may dangle once emplace_back has run, so the next statement asks for
        // pieces.back() again.
        if (!line.empty() && (measure(line) >= share || measure(line + L" " + word) > widest)) pieces.emplace_back();
        pieces.back() += (pieces.back().empty() ? L"" : L" ") + word;
    }
    return pieces;
}

// The line in the fewest even pieces that keep within widest, where words allow.
std::vector<std::wstring> Wrapped(const std::wstring& line, const TextWidth& measure, int widest) {
    const std::vector<std::wstring> words = Words(line);
    std::vector<std::wstring> pieces = {line};
    for (int count = 1; count <= static_cast<int>(words.size()); ++count) {
        pieces = count == 1 ? std::vector<std::wstring>{line} : Pieces(words, measure, count, widest);
        bool fits = true;
        // A piece without a space cannot be broken further, so it passes however wide it is.
        for (const std::wstring& piece : pieces)
            fits = fits && (measure(piece) <= widest || piece.find(L' ') == piece.npos);
        if (fits) break;
    }
    return pieces;
}

}  // namespace

std::wstring BoxText(const std::string& message, const TextWidth& measure, int widest) {
    const std::wstring text = Utf16(message);
    std::wstring out;
    // A flag rather than a test for empty output: a message that starts with a newline has an
    // empty first piece, and its newline must still be written.
    bool first = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(L'\n', start);
        for (const std::wstring& piece :
             Wrapped(text.substr(start, end == std::wstring::npos ? end : end - start), measure, widest)) {
            out += (first ? L"" : L"\n") + piece;
            first = false;
        }
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return out;
}

TextWidth MessageBoxTextWidth() {
    return [](const std::wstring& line) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        // Without the metrics a line measures 0, so it counts as fitting and stays unbroken.
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
        const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        // The font has to be out of the device context before it can be deleted.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        DeleteObject(font);
        return static_cast<int>(size.cx);
    };
}
