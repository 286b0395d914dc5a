#include "platform/win32/Win32Clipboard.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/Exception.h"
#include "platform/MessageTexts.h"
#include "platform/win32/Utf16.h"

namespace {

// Other programs open the clipboard for a moment at a time (Wine's bridge to the X clipboard
// among them), so a busy clipboard is asked again for a short while.
constexpr auto BusyFor = std::chrono::milliseconds(500);

std::wstring WithCrLf(const std::wstring& text) {
    std::wstring result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
        result += text[i];
    }
    return result;
}

// Memory handed to the clipboard, freed unless the clipboard took it.
struct GlobalDeleter {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using GlobalMemory = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalDeleter>;

}  // namespace

Win32Clipboard::Win32Clipboard(HWND owner) {
    const auto deadline = std::chrono::steady_clock::now() + BusyFor;
    while (!OpenClipboard(owner)) {
        if (std::chrono::steady_clock::now() > deadline) throw Exception(MessageTexts::ClipboardInUse());
        ::Sleep(5);
    }
}

Win32Clipboard::~Win32Clipboard() { CloseClipboard(); }

std::optional<std::string> Win32Clipboard::Text() const {
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return std::nullopt;
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (text == nullptr) return std::nullopt;
    // The text ends at its terminating zero, which a program may have left out at the very end.
    const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    const std::wstring wide(text, wcsnlen(text, capacity));
    GlobalUnlock(data);
    return Utf8(wide);
}

void Win32Clipboard::SetText(const std::string& text) {
    const std::wstring wide = WithCrLf(Utf16(text));
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* target = memory != nullptr ? GlobalLock(memory.get()) : nullptr;
    if (target == nullptr) throw Exception(MessageTexts::ClipboardOutOfMemory());
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(memory.get());
    if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr)
        throw Exception(MessageTexts::ClipboardNotWritten());
    // The clipboard owns it now.
    memory.release();
}
