#include "platform/win32/GdiText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Picture.h"
#include "platform/win32/PictureSection.h"
#include "platform/win32/Utf16.h"

namespace {

// Draws text into a device context whose bitmap is a picture's, or a piece of it at offset.
void DrawTextInto(HDC dc, HFONT font, const TRect& clip, int x, int y, TColor colour, const std::wstring& text) {
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.Left, clip.Top, clip.Right, clip.Bottom);
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
    RestoreDC(dc, saved);
    // GDI may batch its drawing; the pixels are read directly next.
    GdiFlush();
}

// GDI leaves the unused top byte of the pixels it draws at zero; the picture's pixels have it set.
void OpaquePixels(Picture& picture, const TRect& box) {
    for (int y = box.Top; y < box.Bottom; ++y) {
        Picture::Pixel* row = picture.Row(y);
        for (int x = box.Left; x < box.Right; ++x) row[x] |= 0xFF000000u;
    }
}

}  // namespace

GdiText::GdiText() : measureDc_(CreateCompatibleDC(nullptr)) {}

HFONT GdiText::Font(const std::string& name, int height) {
    auto& cached = fonts_[{name, height}];
    if (cached == nullptr) {
        // A negative height asks for the height of the characters themselves, as the design means it.
        // Text in the picture is not smoothed, so every machine shows the same pixels.
        cached.reset(CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 Utf16(name).c_str()));
    }
    return cached.get();
}

TSize GdiText::Extent(const TFont& font, const std::string& text) {
    const HDC dc = measureDc_.get();
    SelectObject(dc, Font(font.Name, font.Height));
    const std::wstring wide = Utf16(text);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiText::Draw(Picture& picture, HDC pictureDc, const TRect& clip, int x, int y, const TFont& font,
                   const std::string& text) {
    const TRect box = clip.Intersect(picture.Rect());
    if (box.Empty()) return;
    const std::wstring wide = Utf16(text);
    if (pictureDc != nullptr) {
        DrawTextInto(pictureDc, Font(font.Name, font.Height), box, x, y, font.Color, wide);
    } else {
        // A picture of its own memory: the box is drawn in a DIB section of its own and copied back.
        Picture::Pixel* bits = nullptr;
        const GdiObject<HBITMAP> bitmap = CreatePictureSection(box.Width(), box.Height(), bits);
        if (bitmap == nullptr) return;
        const auto width = static_cast<std::size_t>(box.Width());
        for (int row = 0; row < box.Height(); ++row)
            std::copy_n(picture.Row(box.Top + row) + box.Left, width, bits + static_cast<std::size_t>(row) * width);
        const MemoryDc scratch(CreateCompatibleDC(nullptr));
        const HGDIOBJ previous = SelectObject(scratch.get(), bitmap.get());
        DrawTextInto(scratch.get(), Font(font.Name, font.Height), {0, 0, box.Width(), box.Height()}, x - box.Left,
                     y - box.Top, font.Color, wide);
        SelectObject(scratch.get(), previous);
        for (int row = 0; row < box.Height(); ++row)
            std::copy_n(bits + static_cast<std::size_t>(row) * width, width, picture.Row(box.Top + row) + box.Left);
    }
    OpaquePixels(picture, box);
    picture.MarkDirty(box);
}

void GdiText::DrawScaled(HDC dc, HFONT screenFont, const TextRun& run, double scale, POINT corner, const RECT& box) {
    const std::wstring wide = Utf16(run.Text);
    if (wide.empty()) return;
    // Where each character ends in the picture, measured in the design's font.
    const HDC measure = measureDc_.get();
    SelectObject(measure, Font(run.Font.Name, run.Font.Height));
    std::vector<INT> ends(wide.size());
    SIZE size{0, 0};
    GetTextExtentExPointW(measure, wide.data(), static_cast<int>(wide.size()), 0, nullptr, ends.data(), &size);
    std::vector<INT> advances(wide.size());
    int previous = 0;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const int end = static_cast<int>(std::lround(ends[i] * scale));
        advances[i] = end - previous;
        previous = end;
    }
    const int saved = SaveDC(dc);
    SelectObject(dc, screenFont);
    SetTextColor(dc, run.Font.Color);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    ExtTextOutW(dc, corner.x, corner.y, ETO_CLIPPED, &box, wide.data(), static_cast<UINT>(wide.size()),
                advances.data());
    RestoreDC(dc, saved);
}
