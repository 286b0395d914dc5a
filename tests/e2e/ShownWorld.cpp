/*
 * Turns a window screenshot into a grid of cell colours and answers questions about it. The
 * constructor samples the 4 x 4 squares once, and the queries then work from the stored colours,
 * not from the image. Alpha is masked off both here and in BirthColour, so the two can be compared
 * directly.
 */
#include "tests/e2e/ShownWorld.h"

#include "core/GenerationColour.h"
#include "tests/e2e/DesignPlace.h"

QPoint ShownWorld::Origin() {
    static const QPoint origin = DesignPlace("PaintBoxWorld").topLeft();
    return origin;
}

ShownWorld::ShownWorld(const QImage& shot) {
    const QPoint origin = Origin();
    // A shot too small to hold the whole view reads as all grey. Grey is not black, so such a
    // world counts 10000 live cells and can't pass for an empty one.
    if (shot.width() < origin.x() + 4 * Size || shot.height() < origin.y() + 4 * Size) {
        complete_ = false;
        colours_.fill(Grey);
        return;
    }
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y) {
            const QPoint corner = origin + QPoint(4 * x, 4 * y);
            const QRgb colour = shot.pixel(corner) & 0xFFFFFF;
            colours_[Index(x, y)] = colour;
            if (colour == Grey) complete_ = false;
            for (int p = 1; p < 16; ++p)
                if ((shot.pixel(corner + QPoint(p % 4, p / 4)) & 0xFFFFFF) != colour) complete_ = false;
        }
}

QRgb ShownWorld::BirthColour(int iterations) {
    // 1792 is seven bands of 256, each moving one channel while the other two hold 0 or 255: v =
    // 300 gives red 0, green 44, blue 255.
    const auto v = static_cast<int>((iterations + BirthColourOffset) * 1792 / BirthColourRange);
    int red = 255, green = 255, blue = 255;
    if (v < 256) {
        red = 0, green = 0, blue = v;
    } else if (v < 512) {
        red = 0, green = v - 256;
    } else if (v < 768) {
        red = 0, blue = 255 - (v - 512);
    } else if (v < 1024) {
        red = v - 768, blue = 0;
    } else if (v < 1280) {
        green = 255 - (v - 1024), blue = 0;
    } else if (v < 1536) {
        green = 0, blue = v - 1280;
    } else {
        green = v - 1536;
    }
    return qRgb(red & 0xFF, green & 0xFF, blue & 0xFF) & 0xFFFFFF;
}

bool ShownWorld::AllGrey() const {
    for (QRgb colour : colours_)
        if (colour != Grey) return false;
    return true;
}

int ShownWorld::Population() const {
    int population = 0;
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y) population += Alive(x, y);
    return population;
}

bool ShownWorld::AliveNext(int x, int y) const {
    int neighbours = 0;
    // Neighbours past an edge wrap round through Index: at x = 0, x - 1 reads column 99.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) neighbours += Alive(x + dx, y + dy);
    return neighbours == 3 || (neighbours == 2 && Alive(x, y));
}

bool ShownWorld::SameCells(const ShownWorld& other) const {
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y)
            if (Alive(x, y) != other.Alive(x, y)) return false;
    return true;
}
