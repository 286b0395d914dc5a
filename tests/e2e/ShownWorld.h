#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <array>

// The world as the window shows it in a screenshot: one colour per cell of the 100 x 100 torus.
// Cell (x, y) is the 4 x 4 square at (4x, 4y) of the world view; a cell is alive when its colour is
// anything but black.
class ShownWorld {
public:
    static constexpr int Size = 100;
    static constexpr QRgb Black = 0x000000;
    static constexpr QRgb White = 0xFFFFFF;
    static constexpr QRgb Grey = 0x808080;

    explicit ShownWorld(const QImage& shot);

    // The world view's top-left corner in the window.
    static QPoint Origin();
    static QPoint CellCentre(int x, int y) { return Origin() + QPoint(4 * x + 2, 4 * y + 2); }
    // The colour of the cells born in the iteration that follows the given number of iterations
    // since the last reset: a ramp from black through blue, cyan, green, yellow, red and magenta
    // to white over BirthColourRange iterations, starting BirthColourOffset iterations in.
    static QRgb BirthColour(int iterations);

    QRgb Colour(int x, int y) const { return colours_[Index(x, y)]; }
    bool Alive(int x, int y) const { return Colour(x, y) != Black; }
    // Every cell is drawn: one colour over its whole square, and not the window's grey.
    bool Complete() const { return complete_; }
    bool AllGrey() const;
    int Population() const;
    // Whether the cell lives in the next generation: born with 3 live neighbours, surviving with 2 or 3.
    bool AliveNext(int x, int y) const;
    bool SameCells(const ShownWorld& other) const;

private:
    static int Index(int x, int y) { return ((x + Size) % Size) * Size + (y + Size) % Size; }

    std::array<QRgb, Size * Size> colours_{};
    bool complete_ = true;
};
