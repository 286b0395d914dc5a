#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/PictureText.h"
#include "platform/TextRun.h"

// The window's client area as plain 32-bit pixels, 0xFFRRGGBB, row by row: the layout that Qt's
// RGB32 images and Windows' 32-bit DIB sections share, so a backend can show it without copying.
// Drawing marks dirty boxes; the form hands them to its backend to show. The pixels live in the
// picture's own memory or in memory that the backend shows from; a copy always has its own.
class Picture {
public:
    using Pixel = std::uint32_t;

    Picture() = default;
    Picture(const Picture& other);
    Picture& operator=(const Picture& other) = delete;

    // Sets the size and fills every pixel; memory, when given, holds width x height pixels.
    void Resize(int width, int height, TColor fill, Pixel* memory = nullptr);
    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Rect() const { return {0, 0, width_, height_}; }
    // The first pixel of a row, for drawing straight into the picture.
    Pixel* Row(int y) { return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Pixel* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    std::size_t Stride() const { return static_cast<std::size_t>(width_); }  // in pixels
    TColor ColorAt(int x, int y) const { return ToColor(Row(y)[x]); }
    // A copy of the pixels alone, for comparing what a drawing changed.
    std::vector<Pixel> Pixels() const { return {pixels_, pixels_ + Stride() * static_cast<std::size_t>(height_)}; }

    // Fills columns left..right-1 and rows top..bottom-1, which must lie inside the picture.
    void Fill(int left, int top, int right, int bottom, TColor colour) {
        const Pixel pixel = ToPixel(colour);
        Pixel* row = Row(top) + left;
        const int width = right - left;
        if (width == 4) {
            // A whole cell row: four stores the compiler can merge.
            for (int y = top; y < bottom; ++y, row += width_) row[0] = row[1] = row[2] = row[3] = pixel;
        } else {
            for (int y = top; y < bottom; ++y, row += width_)
                for (int x = 0; x < width; ++x) row[x] = pixel;
        }
        MarkDirty(left, top, right, bottom);
    }

    // The text drawn into the picture, for a screen that shows it at its own resolution.
    PictureText& Text() { return text_; }
    // The lines of text whose boxes meet the area (see PictureText::Over).
    std::vector<TextRun> TextOver(const TRect& area) const { return text_.Over(*this, area); }

    // Nothing drawn before the window is first shown reaches the picture.
    bool Drawable() const { return drawable_; }
    void SetDrawable(bool drawable) { drawable_ = drawable; }

    // Marks columns left..right-1 and rows top..bottom-1 as changed. Drawing a cell calls this, so
    // it only widens one of a few boxes (the world view and a plot far apart stay apart). The
    // first mark after the boxes were taken calls the dirty handler, once per batch.
    void MarkDirty(int left, int top, int right, int bottom) {
        if (left >= right || top >= bottom) return;
        for (int i = 0; i < dirtyCount_; ++i) {
            TRect& box = dirty_[i];
            if (left < box.Right + MergeReach && right > box.Left - MergeReach && top < box.Bottom + MergeReach &&
                bottom > box.Top - MergeReach) {
                Widen(box, {left, top, right, bottom});
                return;
            }
        }
        if (dirtyCount_ < MaxDirtyBoxes)
            dirty_[dirtyCount_++] = {left, top, right, bottom};
        else
            Widen(dirty_[0], {left, top, right, bottom});
        if (!dirtyReported_) {
            dirtyReported_ = true;
            if (onDirty_) onDirty_();
        }
    }
    void MarkDirty(const TRect& rect) { MarkDirty(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void SetOnDirty(std::function<void()> handler) { onDirty_ = std::move(handler); }
    // Hands over the boxes changed since they were last taken; the next change calls the dirty handler again.
    std::vector<TRect> TakeDirty();
    bool Dirty() const { return dirtyCount_ > 0; }

    static constexpr Pixel ToPixel(TColor colour) {
        return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    }
    static constexpr TColor ToColor(Pixel pixel) {
        return (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16;
    }

private:
    static void Widen(TRect& box, const TRect& more) {
        box.Left = more.Left < box.Left ? more.Left : box.Left;
        box.Top = more.Top < box.Top ? more.Top : box.Top;
        box.Right = more.Right > box.Right ? more.Right : box.Right;
        box.Bottom = more.Bottom > box.Bottom ? more.Bottom : box.Bottom;
    }

    static constexpr int MaxDirtyBoxes = 4;
    static constexpr int MergeReach = 32;  // boxes closer than this are shown as one

    std::vector<Pixel> own_;
    Pixel* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool drawable_ = false;
    TRect dirty_[MaxDirtyBoxes] = {};
    int dirtyCount_ = 0;
    bool dirtyReported_ = false;
    std::function<void()> onDirty_;
    PictureText text_;
};
