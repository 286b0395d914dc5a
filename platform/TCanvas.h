#pragma once

#include <QRect>
#include <string>

#include "Graphics.h"

class FormSurface;

// Draws on the window's picture inside one control's rectangle, in that control's coordinates.
// The canvas has no pixels of its own: two canvases on the same rectangle draw on the same pixels.
// Until the window is first shown nothing is drawn.
class TCanvas {
public:
    TCanvas(FormSurface* surface, const TRect& bounds);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // Draws from the pen position up to, not including, (x, y) and moves the pen there.
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    // Outline in the pen colour and inside in the brush colour, covering columns x1..x2-1 and rows y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, TColor colour);
    TColor Pixel(int x, int y) const;
    // Draws the text in the canvas font with its top-left corner at (x, y) on a box of the brush colour.
    void TextOut(int x, int y, const std::string& text);

    void SetBounds(const TRect& bounds) { bounds_ = bounds; }

private:
    // The part of the picture this canvas may change, in picture pixels; empty while nothing is drawn.
    QRect ClipRect() const;
    // Fills columns left..right-1 and rows top..bottom-1 of the canvas, clipped.
    void Fill(int left, int top, int right, int bottom, TColor colour);

    FormSurface* surface_;
    TRect bounds_;
    TPoint penPos_;
};
