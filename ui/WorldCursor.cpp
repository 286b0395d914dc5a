#include "ui/WorldCursor.h"

#include <algorithm>

#include "core/LifeRule.h"
#include "platform/TCanvas.h"
#include "ui/WorldView.h"

namespace {

int Wrapped(int value) { return ((value % WorldSize) + WorldSize) % WorldSize; }

// Pixels of the frame's square that lie on its outer ring, its inner ring, or the cell within.
enum class Ring { Outer, Inner, Cell };

Ring RingAt(int i, int j, int span) {
    const int edge = std::min({i, j, span - 1 - i, span - 1 - j});
    if (edge == 0) return Ring::Outer;
    if (edge == 1) return Ring::Inner;
    return Ring::Cell;
}

}  // namespace

static_assert(WorldCursor::Border == 2, "the frame's two rings, outer and inner");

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
            const Ring ring = RingAt(i, j, Span);
            if (ring != Ring::Cell) canvas_->SetPixel(px, py, ring == Ring::Outer ? clWhite : clBlack);
        }
    }
}

void WorldCursor::Draw() {
    for (int j = 0; j < Span; ++j)
        for (int i = 0; i < Span; ++i) {
            const Ring ring = RingAt(i, j, Span);
            if (ring != Ring::Cell) canvas_->SetPixel(Left() + i, Top() + j, ring == Ring::Outer ? clWhite : clBlack);
        }
}

void WorldCursor::Restore() {
    // Pixels outside the world view were never drawn: the canvas clips them as it did the frame.
    for (int j = 0; j < Span; ++j)
        for (int i = 0; i < Span; ++i)
            if (RingAt(i, j, Span) != Ring::Cell) canvas_->SetPixel(Left() + i, Top() + j, under_[j * Span + i]);
}
