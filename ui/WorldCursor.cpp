/*
 * Draws the cursor straight onto the world view's canvas and keeps the pixels it covers in under_.
 * Show saves them before drawing, Hide puts them back, and MoveTo hides, moves and shows again.
 * Cells painted beneath a shown frame go into under_ too, so Hide brings back the current picture.
 */
#include "ui/WorldCursor.h"

#include <algorithm>

#include "core/LifeRule.h"
#include "platform/TCanvas.h"
#include "ui/WorldView.h"

namespace {

// The remainder of a negative value can be negative, so WorldSize is added: -1 becomes WorldSize -
// 1.
int Wrapped(int value) { return ((value % WorldSize) + WorldSize) % WorldSize; }

}  // namespace

// With Span 10, pixel (0, 5) gives ring 0, (2, 4) gives ring 2, and (4, 4) gives 3, the cell
// itself.
int WorldCursor::RingAt(int i, int j) { return std::min({i, j, Span - 1 - i, Span - 1 - j, Border}); }

// In column 0 this is -3, outside the view.
int WorldCursor::Left() const { return column_ * CellSize - Border; }

int WorldCursor::Top() const { return row_ * CellSize - Border; }

TRect WorldCursor::CellRect() const {
    return {column_ * CellSize, row_ * CellSize, column_ * CellSize + CellSize, row_ * CellSize + CellSize};
}

std::string WorldCursor::Announcement() const {
    return "Column " + std::to_string(column_) + ", row " + std::to_string(row_) + ", " +
           (World[column_][row_] != 0 ? "alive" : "dead");
}

void WorldCursor::Show() {
    if (shown_ || canvas_ == nullptr) return;
    // Saved before Draw, or the frame's own pixels would be kept instead.
    for (int j = 0; j < Span; ++j)
        for (int i = 0; i < Span; ++i) under_[j * Span + i] = canvas_->Pixel(Left() + i, Top() + j);
    shown_ = true;
    Draw();
}

void WorldCursor::Hide() {
    if (!shown_) return;
    Restore();
    shown_ = false;
}

void WorldCursor::Move(int columns, int rows) { MoveTo(column_ + columns, row_ + rows); }

void WorldCursor::MoveTo(int column, int row) {
    // Hide clears shown_, so it is remembered first.
    const bool shown = shown_;
    Hide();
    column_ = Wrapped(column);
    row_ = Wrapped(row);
    if (shown) Show();
}

void WorldCursor::UnderFramePainted(int x, int y, TColor colour) {
    // Only the part of the painted cell inside the frame's square concerns the cursor.
    for (int j = 0; j < Span; ++j) {
        const int py = Top() + j;
        if (py < y * CellSize || py >= (y + 1) * CellSize) continue;
        for (int i = 0; i < Span; ++i) {
            const int px = Left() + i;
            if (px < x * CellSize || px >= (x + 1) * CellSize) continue;
            under_[j * Span + i] = colour;
            // Painting the cell covered the frame here, so its ring is drawn again.
            if (const int ring = RingAt(i, j); ring < Border) canvas_->SetPixel(px, py, Rings[ring]);
        }
    }
}

void WorldCursor::Draw() {
    for (int j = 0; j < Span; ++j)
        for (int i = 0; i < Span; ++i)
            if (const int ring = RingAt(i, j); ring < Border) canvas_->SetPixel(Left() + i, Top() + j, Rings[ring]);
}

void WorldCursor::Restore() {
    // Pixels outside the world view were never drawn: the canvas clips them as it did the frame.
    for (int j = 0; j < Span; ++j)
        for (int i = 0; i < Span; ++i)
            if (RingAt(i, j) < Border) canvas_->SetPixel(Left() + i, Top() + j, under_[j * Span + i]);
}
