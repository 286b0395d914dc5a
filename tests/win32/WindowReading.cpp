#include "tests/win32/WindowReading.h"

std::vector<Picture::Pixel> ShownPixels(HWND window, const TRect& rect) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), rect.Width(), -rect.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const HDC screen = GetDC(window);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.Left, rect.Top, SRCCOPY);
    GdiFlush();
    ReleaseDC(window, screen);
    const auto* pixels = static_cast<const Picture::Pixel*>(bits);
    std::vector<Picture::Pixel> shown(pixels, pixels + static_cast<std::size_t>(rect.Width() * rect.Height()));
    for (auto& pixel : shown) pixel |= 0xFF000000u;
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return shown;
}

HWND ChildWithText(HWND parent, const std::wstring& text) {
    struct Search {
        const std::wstring& Text;
        HWND Found = nullptr;
    } search{text};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t buffer[256] = {};
            GetWindowTextW(child, buffer, 256);
            if (s.Text != buffer) return TRUE;
            s.Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}
