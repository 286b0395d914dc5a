/*
 * Reads what a window presents in two ways: pixels copied from its client area through GDI, and
 * names, roles and places asked of its Active Accessibility objects. The accessibility calls share
 * one path, in which WithAccessible obtains and releases the object and NameOf or ChildNamed reads
 * it in between. What cannot be found comes back as a null handle, an empty string or an empty
 * optional.
 */
#include "tests/win32/WindowReading.h"

#include <oleacc.h>

#include <vector>

#include "platform/win32/Utf16.h"

std::vector<Picture::Pixel> ShownPixels(HWND window, const TRect& rect) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // one. At 32 bits a pixel the rows have no padding and can be copied as one block.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), rect.Width(), -rect.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const HDC screen = GetDC(window);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.Left, rect.Top, SRCCOPY);
    // GDI may batch drawing calls; the flush makes sure the copy has reached the bitmap's memory
    // before it is read directly.
    GdiFlush();
    ReleaseDC(window, screen);
    const auto* pixels = static_cast<const Picture::Pixel*>(bits);
    std::vector<Picture::Pixel> shown(pixels, pixels + static_cast<std::size_t>(rect.Width() * rect.Height()));
    // BI_RGB leaves the top byte without meaning, so it is set to FF to make pixels comparable
    // with 0xFFRRGGBB constants.
    for (auto& pixel : shown) pixel |= 0xFF000000u;
    // The bitmap must be out of the device context before it can be deleted; its pixels were
    // copied above because bits dies with it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return shown;
}

// EnumChildWindows returns only when the search is over, so the callback can use the local Search
// through its LPARAM. The comparison is case-sensitive and covers the whole text; the buffer holds
// 255 characters, so a longer wanted text never matches.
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

namespace {

VARIANT ChildId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string NameOf(IAccessible& object, long id) {
    BSTR name = nullptr;
    std::string text;
    // An object without a name answers S_FALSE, which leaves the text empty.
    if (object.get_accName(ChildId(id), &name) == S_OK && name != nullptr) text = Utf8(name);
    SysFreeString(name);
    return text;
}

// Runs read on the window's accessible object, if it has one.
template <class Read>
auto WithAccessible(HWND window, Read read) -> decltype(read(std::declval<IAccessible&>())) {
    IAccessible* object = nullptr;
    // On failure the caller gets the empty value of read's result type: an empty string or an
    // empty optional.
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object)) != S_OK)
        return {};
    auto result = read(*object);
    object->Release();
    return result;
}

std::optional<AccessibleChild> ChildNamed(IAccessible& object, const std::string& name, HWND client) {
    long count = 0;
    object.get_accChildCount(&count);
    // Ids start at 1 because 0 is CHILDID_SELF, the object itself. If the count cannot be read it
    // stays 0 and nothing is searched.
    for (long id = 1; id <= count; ++id) {
        if (NameOf(object, id) != name) continue;
        VARIANT role, state;
        VariantInit(&role);
        VariantInit(&state);
        object.get_accRole(ChildId(id), &role);
        object.get_accState(ChildId(id), &state);
        // The first child with the name decides: if it is invisible, later ones of the same name
        // in this object are not tried.
        if (state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_INVISIBLE)) return std::nullopt;
        long left = 0, top = 0, width = 0, height = 0;
        object.accLocation(&left, &top, &width, &height, ChildId(id));
        // accLocation gives screen coordinates and a size, while Bounds needs client edges: a
        // corner at (30, 50) with size 40 x 13 becomes {30, 50, 70, 63}.
        POINT corner{left, top};
        ScreenToClient(client, &corner);
        return AccessibleChild{role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_STATICTEXT,
                               {corner.x, corner.y, corner.x + width, corner.y + height}};
    }
    return std::nullopt;
}

}  // namespace

std::string AccessibleNameOf(HWND window) {
    return WithAccessible(window, [](IAccessible& object) { return NameOf(object, CHILDID_SELF); });
}

std::optional<AccessibleChild> FindAccessibleChild(HWND window, const std::string& name) {
    // The window itself comes first, then its descendants at every depth. Whichever of them
    // answers, the bounds are relative to the outer window, which is passed to ChildNamed as
    // client.
    std::vector<HWND> windows{window};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (const HWND inner : windows)
        if (auto found = WithAccessible(inner, [&](IAccessible& object) { return ChildNamed(object, name, window); }))
            return found;
    return std::nullopt;
}
