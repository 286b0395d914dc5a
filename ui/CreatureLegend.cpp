#include "ui/CreatureLegend.h"

namespace {

constexpr int Scale = 4;

struct Framing {
    int width;  // picture size in pixels
    int height;
    int offsetX;  // where the template window's corner lies in the picture
    int offsetY;
};

// Most pictures are the template window itself; the block and the bars sit in 20 x 20 squares.
Framing FramingOf(Creature creature, const CreatureTemplate& t) {
    switch (creature) {
        case Creature::Block: return {20, 20, 2, 2};
        case Creature::HBar: return {20, 20, 0, 4};
        case Creature::VBar: return {20, 20, 4, 0};
        default: return {t.Width * Scale, t.Height * Scale, 0, 0};
    }
}

}  // namespace

TColor LegendColour(Creature creature, int i, int j) {
    switch (creature) {
        case Creature::Block: return RGB(0, 254, 130);
        case Creature::Cross: return RGB(0, 244, 254);
        case Creature::HHotDog:
        case Creature::VHotDog: return RGB(0, 255, 70);
        // The middle cell of a bar is lighter than its two ends.
        case Creature::HBar: return i == 2 ? RGB(254, 219, 0) : RGB(254, 176, 0);
        case Creature::VBar: return j == 2 ? RGB(254, 219, 0) : RGB(254, 176, 0);
        case Creature::NEWidefish:
        case Creature::SEWidefish:
        case Creature::SWWidefish:
        case Creature::NWWidefish: return RGB(232, 255, 0);
        case Creature::NELongfish:
        case Creature::SELongfish:
        case Creature::SWLongfish:
        case Creature::NWLongfish: return RGB(188, 255, 0);
        default: return RGB(252, 254, 0);
    }
}

TBitmap CreaturePicture(Creature creature) {
    const CreatureTemplate& t = TemplateOf(creature);
    const Framing frame = FramingOf(creature, t);
    TBitmap picture(frame.width, frame.height, clBlack);
    for (int j = 0; j < t.Height; ++j)
        for (int i = 0; i < t.Width; ++i)
            if (t.Cells[j * t.Width + i] == 1) {
                const int left = frame.offsetX + i * Scale;
                const int top = frame.offsetY + j * Scale;
                picture.FillRect({left, top, left + Scale, top + Scale}, LegendColour(creature, i, j));
            }
    return picture;
}
