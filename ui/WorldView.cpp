/*
 * Paints cells of the world, whether reset, committed, toggled or repainted, through PaintCell,
 * which also tells the cursor so that its frame stays on top.
 */
#include "ui/WorldView.h"

#include "core/LifeRule.h"
#include "ui/Unit1.h"

namespace {

TColor PlainColour(int value) { return value == 0 ? clBlack : clWhite; }

}  // namespace

void PaintCell(int x, int y, TColor colour) {
    TCanvas& canvas = *Form1->PaintBoxWorld->Canvas();
    // Pen and brush share the colour, so the rectangle's outline does not stand out from its
    // inside.
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Rectangle(x * CellSize, y * CellSize, x * CellSize + CellSize, y * CellSize + CellSize);
    Form1->Cursor().CellPainted(x, y, colour);
}

void RepaintWorld() {
    for (int x = 0; x < WorldSize; ++x)
        for (int y = 0; y < WorldSize; ++y) PaintCell(x, y, PlainColour(World[x][y]));
}

void ToggleCellAt(int X, int Y) {
    // Integer division: pixels 4 to 7 give cell 1.
    const int x = X / CellSize;
    const int y = Y / CellSize;
    ToggleCell(x, y);
    PaintCell(x, y, PlainColour(World[x][y]));
}

void WorldView::CellReset(int x, int y, int value) { PaintCell(x, y, PlainColour(value)); }

void WorldView::CellCommitted(int x, int y, int value, std::uint32_t birthColour) {
    PaintCell(x, y, value == 0 ? clBlack : birthColour);
}
