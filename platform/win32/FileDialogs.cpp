#include "platform/win32/FileDialogs.h"

#include <commdlg.h>

#include "platform/win32/Utf16.h"

namespace {

// Pairs of a name and its patterns, each ended by a zero, the list by another.
// Every format is read, compressed or not; only RLE and plain text are written.
constexpr wchar_t OpenFilter[] =
    L"Patterns (*.rle, *.cells, *.lif, *.life, *.gz)\0*.rle;*.cells;*.lif;*.life;*.gz\0All files (*.*)\0*.*\0";
constexpr wchar_t SaveFilter[] = L"Patterns (*.rle, *.cells)\0*.rle;*.cells\0All files (*.*)\0*.*\0";

// Room for any path Windows has.
constexpr DWORD PathCapacity = 32768;

std::optional<std::string> Chosen(BOOL (*dialog)(LPOPENFILENAMEW), const wchar_t* filter, HWND owner,
                                  const std::wstring& proposed, DWORD flags) {
    std::wstring path = proposed;
    path.resize(PathCapacity, L'\0');
    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = path.data();
    request.nMaxFile = PathCapacity;
    request.lpstrDefExt = L"rle";
    // The program's current folder stays where it was, whatever folder the user went to.
    request.Flags = flags | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!dialog(&request)) return std::nullopt;
    path.resize(path.find(L'\0'));
    return Utf8(path);
}

}  // namespace

std::optional<std::string> OpenPatternDialog(HWND owner) {
    return Chosen(GetOpenFileNameW, OpenFilter, owner, L"", OFN_FILEMUSTEXIST);
}

std::optional<std::string> SavePatternDialog(HWND owner, const std::string& suggestedName) {
    return Chosen(GetSaveFileNameW, SaveFilter, owner, Utf16(suggestedName), OFN_OVERWRITEPROMPT);
}
