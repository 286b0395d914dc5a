/*
 * Plain value types for drawing, with no window system behind them: colours, font, pen and brush
 * settings, geometry and a pixel bitmap. Rectangles are half-open, so a width is a plain
 * difference and neighbours that share an edge share no pixel. TBitmap does not check coordinates,
 * so callers stay within its size.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours are laid out 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clFuchsia = 0xFF00FF;
// The desktop's window text colour; black on the desktops this program targets.
constexpr TColor clWindowText = 0x000000;

// Each component keeps only its low byte, so 256 becomes 0. RGB(1, 2, 3) gives 0x030201.
constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;  // in pixels
    TColor Color = clWindowText;
};

struct TPen {
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;   // exclusive
    int Bottom = 0;  // exclusive
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Empty() const { return Left >= Right || Top >= Bottom; }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Takes the larger of the near edges and the smaller of the far ones: {0, 0, 10, 10} with {5,
    // 5, 20, 20} gives {5, 5, 10, 10}.
    TRect Intersect(const TRect& other) const {
        const TRect r{Left > other.Left ? Left : other.Left, Top > other.Top ? Top : other.Top,
                      Right < other.Right ? Right : other.Right, Bottom < other.Bottom ? Bottom : other.Bottom};
        // Rectangles that lie apart or only touch give the zero rectangle, not one with crossed
        // edges.
        return r.Empty() ? TRect{} : r;
    }
    bool operator==(const TRect&) const = default;
};

// A picture held as plain pixels, row by row, so that pictures can be made without any window system.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clBlack)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    // In a bitmap 10 pixels wide, (3, 2) is index 2 * 10 + 3 = 23.
    TColor Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    void SetPixel(int x, int y, TColor c) { pixels_[static_cast<std::size_t>(y * width_ + x)] = c; }
    // An empty rectangle fills nothing; any other must lie inside the bitmap, as it is not
    // clipped.
    void FillRect(const TRect& r, TColor c) {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) SetPixel(x, y, c);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<TColor> pixels_;
};
