/*
 * Paints legend pictures from the creature templates, with frame and colours taken from
 * CreatureDescriptors. CreaturePicture fills one square for each live cell and asks LegendColour
 * for its colour.
 */
#include "ui/CreatureLegend.h"

#include "ui/CreatureDescriptor.h"

namespace {

constexpr int Scale = 4;

PictureFrame FrameOf(Creature creature, const CreatureTemplate& t) {
    // Without a frame of its own the picture is just the template: 5 x 3 cells would give 20 x 12
    // pixels.
    return DescriptorOf(creature).Frame.value_or(PictureFrame{t.Width * Scale, t.Height * Scale, 0, 0});
}

}  // namespace

TColor LegendColour(Creature creature, int i, int j) {
    const CreatureDescriptor& descriptor = DescriptorOf(creature);
    const CreatureTemplate& t = TemplateOf(creature);
    // Only a template of odd width and height has a centre cell.
    const bool centre = t.Width % 2 == 1 && t.Height % 2 == 1 && i == t.Width / 2 && j == t.Height / 2;
    // In a 5 x 3 template the centre is cell (2, 1), by integer division. A creature without a
    // CentreColour keeps its one colour there too.
    return centre ? descriptor.CentreColour.value_or(descriptor.Colour) : descriptor.Colour;
}

TBitmap CreaturePicture(Creature creature) {
    const CreatureTemplate& t = TemplateOf(creature);
    const PictureFrame frame = FrameOf(creature, t);
    TBitmap picture(frame.Width, frame.Height, clBlack);
    for (int j = 0; j < t.Height; ++j)
        for (int i = 0; i < t.Width; ++i)
            if (t.Cells[j * t.Width + i] == 1) {
                // With offsets of 2, cell (1, 0) covers x from 6 to 10 and y from 2 to 6.
                const int left = frame.OffsetX + i * Scale;
                const int top = frame.OffsetY + j * Scale;
                picture.FillRect({left, top, left + Scale, top + Scale}, LegendColour(creature, i, j));
            }
    return picture;
}
