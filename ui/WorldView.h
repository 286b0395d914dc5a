#pragma once

#include <cstdint>

#include "core/WorldListener.h"
#include "platform/Graphics.h"

constexpr int CellSize = 4;

// Draws cell (x, y) as its 4 x 4 square of the world view.
void PaintCell(int x, int y, TColor colour);
// Draws every cell black or white, column by column.
void RepaintWorld();
// Toggles the cell under the pixel (X, Y) of the world view and draws it black or white.
void ToggleCellAt(int X, int Y);

// Draws what resets and generations change: resets in black and white, births of a generation in
// the colour the commit gives them, deaths in black.
class WorldView : public WorldListener {
public:
    void CellReset(int x, int y, int value) override;
    void CellCommitted(int x, int y, int value, std::uint32_t birthColour) override;
};
