#pragma once

#include <algorithm>
#include <string>

#include "platform/Graphics.h"
#include "platform/Picture.h"

class Backend;

// Draws on the window's picture inside one control's rectangle, in that control's coordinates.
// The canvas has no pixels of its own: two canvases on the same rectangle draw on the same pixels.
// Until the window is first shown nothing is drawn. The pixel rules are this class's own, so
// every backend shows the same pixels; only text goes through the backend.
class TCanvas {
public:
    TCanvas(Picture& picture, Backend& backend, const TRect& bounds);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // Draws from the pen position up to, not including, (x, y) and moves the pen there.
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    // Outline in the pen colour and inside in the brush colour, covering columns x1..x2-1 and rows y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2) {
        // Cells are drawn in one colour, thousands per iteration: they take the shortest way.
        if (Pen.Color == Brush.Color && x1 < x2 && y1 < y2)
            Fill(x1, y1, x2, y2, Pen.Color);
        else
            OutlinedRectangle(x1, y1, x2, y2);
    }
    void SetPixel(int x, int y, TColor colour);
    // The colour of a pixel, or 0xFFFFFFFF outside the canvas.
    TColor Pixel(int x, int y) const;
    // Draws the text in the canvas font with its top-left corner at (x, y) on a box of the brush colour.
    void TextOut(int x, int y, const std::string& text);

    void SetBounds(const TRect& bounds) { bounds_ = bounds; }

private:
    // The part of the picture this canvas may change, in picture pixels; empty while nothing is drawn.
    TRect ClipRect() const;
    void OutlinedRectangle(int x1, int y1, int x2, int y2);
    // Fills columns left..right-1 and rows top..bottom-1 of the canvas, clipped.
    void Fill(int left, int top, int right, int bottom, TColor colour) {
        if (!picture_->Drawable()) return;
        const int l = std::max({left + bounds_.Left, bounds_.Left, 0});
        const int t = std::max({top + bounds_.Top, bounds_.Top, 0});
        const int r = std::min({right + bounds_.Left, bounds_.Right, picture_->Width()});
        const int b = std::min({bottom + bounds_.Top, bounds_.Bottom, picture_->Height()});
        if (l >= r || t >= b) return;
        picture_->Fill(l, t, r, b, colour);
    }

    Picture* picture_;
    Backend* backend_;
    TRect bounds_;
    TPoint penPos_;
};
