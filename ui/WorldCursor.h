#pragma once

#include <array>
#include <string>

#include "platform/Graphics.h"

class TCanvas;

// The keyboard's cell of the world view: a frame of three one-pixel rings around the cell, white,
// red and black from the outside in. Every colour has a contrast of at least 4.5:1 with black or
// with white, so one ring stands out from any colour under it, and the red one from a world of
// black and white cells. The cursor keeps the world view's pixels under the frame as the view
// paints them, and puts them back when it moves or hides.
class WorldCursor {
public:
    static constexpr int Border = 3;
    // The rings' colours, from the outside in.
    static constexpr TColor Rings[Border] = {0xFFFFFF, 0x0000FF, 0x000000};

    int Column() const { return column_; }
    int Row() const { return row_; }
    bool Shown() const { return shown_; }

    // The canvas of the world view, on which the cursor is drawn.
    void Attach(TCanvas& canvas) { canvas_ = &canvas; }
    void Show();
    void Hide();
    // Moves by whole cells, wrapping around the world as its edges do.
    void Move(int columns, int rows);
    void MoveTo(int column, int row);
    // The world view painted cell (x, y) in colour: what lies under the frame changed.
    void CellPainted(int x, int y, TColor colour) {
        if (shown_ && x >= column_ - 1 && x <= column_ + 1 && y >= row_ - 1 && y <= row_ + 1)
            UnderFramePainted(x, y, colour);
    }
    // The cell's square in the world view's pixels, and what a screen reader says of it.
    TRect CellRect() const;
    std::string Announcement() const;

private:
    static constexpr int Span = 4 + 2 * Border;  // the frame's side, in pixels, around a 4-pixel cell

    // The ring a pixel of the frame's square lies on, or Border for the cell within.
    static int RingAt(int i, int j);

    void UnderFramePainted(int x, int y, TColor colour);
    void Draw();
    void Restore();
    // The frame's top-left pixel in the world view.
    int Left() const;
    int Top() const;

    TCanvas* canvas_ = nullptr;
    int column_ = 0;
    int row_ = 0;
    bool shown_ = false;
    // The world view's pixels of the frame's square, row by row.
    std::array<TColor, Span * Span> under_{};
};
