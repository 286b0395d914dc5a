#include "platform/win32/BoxText.h"

#include "platform/win32/Utf16.h"

namespace {

// The line broken at spaces into pieces of at most width characters where it can be; a word
// longer than the width stays whole on its own piece.
std::wstring Wrapped(std::wstring line, std::size_t width) {
    std::wstring out;
    while (line.size() > width) {
        std::size_t space = line.rfind(L' ', width);
        if (space == std::wstring::npos || space == 0) space = line.find(L' ', width);
        if (space == std::wstring::npos) break;
        out += line.substr(0, space) + L'\n';
        line.erase(0, space + 1);
    }
    return out + line;
}

}  // namespace

std::wstring BoxText(const std::string& message, std::size_t width) {
    const std::wstring text = Utf16(message);
    std::wstring out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(L'\n', start);
        out += Wrapped(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), width);
        if (end == std::wstring::npos) break;
        out += L'\n';
        start = end + 1;
    }
    for (wchar_t& c : out)
        if (c == L' ') c = BoxSpace;
    return out;
}
