#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "core/Creature.h"
#include "platform/Graphics.h"

// Where a legend picture puts the template window, when it is not the picture itself.
struct PictureFrame {
    int Width;  // picture size in pixels
    int Height;
    int OffsetX;  // where the template window's corner lies in the picture
    int OffsetY;
};

// Everything the window shows of one creature: its picture and its count box, both controls of
// the statistics group, which the design, the legend and the counts take from here. The names are
// the design's and are bound to the fields of the same names in ui/Unit1.h.
struct CreatureDescriptor {
    Creature Kind;
    const char* Picture;  // the image control, with its count box to its right
    int PictureLeft;
    int PictureTop;
    const char* CountBox;  // the edit box the census writes the creature's total into
    int CountBoxTop;
    const char* Description;                            // for screen readers: "Picture of a ...", "... count"
    TColor Colour;                                      // of its live cells in the picture
    std::optional<PictureFrame> Frame = std::nullopt;   // unset: the template window at 4 pixels a cell
    std::optional<TColor> CentreColour = std::nullopt;  // of the template's centre cell, if any; unset: Colour
};

// A count box stands right of its picture, this far from the picture's left edge.
constexpr int CountBoxOffset = 27;

// One row a creature, in the order of Creature.
inline constexpr std::array<CreatureDescriptor, CreatureKinds> CreatureDescriptors = [] {
    // One colour a kind, whatever its orientation; the middle cell of a bar is lighter than its ends.
    constexpr struct {
        TColor Block = RGB(0, 254, 130);
        TColor Cross = RGB(0, 244, 254);
        TColor HotDog = RGB(0, 255, 70);
        TColor BarEnd = RGB(254, 176, 0);
        TColor BarMiddle = RGB(254, 219, 0);
        TColor Widefish = RGB(232, 255, 0);
        TColor Longfish = RGB(188, 255, 0);
        TColor Shortfish = RGB(252, 254, 0);
    } c{};
    // The block and the bars sit in 20 x 20 squares.
    constexpr PictureFrame BlockSquare{20, 20, 2, 2};
    constexpr PictureFrame HBarSquare{20, 20, 0, 4};
    constexpr PictureFrame VBarSquare{20, 20, 4, 0};
    using C = Creature;
    // clang-format off
    return std::array<CreatureDescriptor, CreatureKinds>{{
        {C::Block, "ImageBlock", 225, 65, "EditBlockCount", 63, "block", c.Block, BlockSquare},
        {C::VHotDog, "ImageVHotdog", 450, 30, "EditVHotDogCount", 30, "vertical hot dog", c.HotDog},
        {C::HHotDog, "ImageHHotdog", 375, 30, "EditHHotDogCount", 30, "horizontal hot dog", c.HotDog},
        {C::Cross, "ImageCross", 300, 65, "EditCrossCount", 63, "cross", c.Cross},
        {C::HBar, "Image3", 375, 65, "EditHBarCount", 63, "horizontal bar", c.BarEnd, HBarSquare, c.BarMiddle},
        {C::VBar, "Image17", 450, 65, "EditVBarCount", 63, "vertical bar", c.BarEnd, VBarSquare, c.BarMiddle},
        {C::NEWidefish, "Image7", 225, 100, "EditNEWidefishCount", 101, "north-east wide fish", c.Widefish},
        {C::SEWidefish, "Image14", 300, 100, "EditSEWidefishCount", 101, "south-east wide fish", c.Widefish},
        {C::SWWidefish, "Image16", 375, 100, "EditSWWidefishCount", 101, "south-west wide fish", c.Widefish},
        {C::NWWidefish, "Image10", 450, 100, "EditNWWidefishCount", 101, "north-west wide fish", c.Widefish},
        {C::NELongfish, "Image5", 225, 140, "EditNELongfishCount", 142, "north-east long fish", c.Longfish},
        {C::SELongfish, "Image11", 300, 140, "EditSELongfishCount", 142, "south-east long fish", c.Longfish},
        {C::SWLongfish, "Image13", 375, 140, "EditSWLongfishCount", 142, "south-west long fish", c.Longfish},
        {C::NWLongfish, "Image8", 450, 140, "EditNWLongfishCount", 142, "north-west long fish", c.Longfish},
        {C::NEShortfish, "Image6", 225, 180, "EditNEShortfishCount", 179, "north-east short fish", c.Shortfish},
        {C::SEShortfish, "Image12", 300, 180, "EditSEShortfishCount", 179, "south-east short fish", c.Shortfish},
        {C::SWShortfish, "Image15", 375, 180, "EditSWShortfishCount", 179, "south-west short fish", c.Shortfish},
        {C::NWShortfish, "Image9", 450, 180, "EditNWShortfishCount", 179, "north-west short fish", c.Shortfish},
    }};
    // clang-format on
}();

constexpr bool InCreatureOrder() {
    for (std::size_t k = 0; k < CreatureDescriptors.size(); ++k)
        if (CreatureDescriptors[k].Kind != AllCreatures[k]) return false;
    return true;
}
static_assert(InCreatureOrder(), "CreatureDescriptors lists each creature once, in the order of Creature");

constexpr const CreatureDescriptor& DescriptorOf(Creature creature) {
    return CreatureDescriptors[CreatureIndex(creature)];
}
