#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/CreatureCensus.h"
#include "tests/ui/WindowFixture.h"
#include "ui/CreatureDescriptor.h"
#include "ui/CreatureLegend.h"
#include "ui/MainWindowDesign.h"
#include "ui/WorldView.h"

namespace {

struct LegendPicture {
    const char* name;  // the image control
    Creature creature;
    const char* countBox;
    int width;
    int height;
};

void PrintTo(const LegendPicture& p, std::ostream* out) { *out << p.name; }

// Where the template window's corner lies in the picture: the block and the bars sit in the middle
// of 20 x 20 pixels, the others fill their pictures.
std::pair<int, int> WindowCorner(Creature creature) {
    switch (creature) {
        case Creature::Block: return {2, 2};
        case Creature::HBar: return {0, 4};
        case Creature::VBar: return {4, 0};
        default: return {0, 0};
    }
}

// The template's live cell that covers the pixel, if any, at 4 pixels a cell.
std::optional<std::pair<int, int>> LiveCellAt(const LegendPicture& p, int px, int py) {
    const CreatureTemplate& t = TemplateOf(p.creature);
    const auto [left, top] = WindowCorner(p.creature);
    if (px < left || py < top) return std::nullopt;
    const int i = (px - left) / 4;
    const int j = (py - top) / 4;
    if (i >= t.Width || j >= t.Height || t.Cells[j * t.Width + i] != 1) return std::nullopt;
    return std::pair{i, j};
}

TColor ExpectedColour(const LegendPicture& p, int px, int py) {
    const auto cell = LiveCellAt(p, px, py);
    return cell ? LegendColour(p.creature, cell->first, cell->second) : clBlack;
}

class LegendTest : public WindowTest, public ::testing::WithParamInterface<LegendPicture> {};

// Every picture of the legend, each with the box that counts its creature.
const LegendPicture Pictures[] = {
    {"ImageBlock", Creature::Block, "EditBlockCount", 20, 20},
    {"ImageCross", Creature::Cross, "EditCrossCount", 20, 20},
    {"Image3", Creature::HBar, "EditHBarCount", 20, 20},
    {"Image17", Creature::VBar, "EditVBarCount", 20, 20},
    {"ImageHHotdog", Creature::HHotDog, "EditHHotDogCount", 24, 20},
    {"ImageVHotdog", Creature::VHotDog, "EditVHotDogCount", 20, 24},
    {"Image7", Creature::NEWidefish, "EditNEWidefishCount", 24, 24},
    {"Image14", Creature::SEWidefish, "EditSEWidefishCount", 24, 24},
    {"Image16", Creature::SWWidefish, "EditSWWidefishCount", 24, 24},
    {"Image10", Creature::NWWidefish, "EditNWWidefishCount", 24, 24},
    {"Image5", Creature::NELongfish, "EditNELongfishCount", 24, 24},
    {"Image11", Creature::SELongfish, "EditSELongfishCount", 24, 24},
    {"Image13", Creature::SWLongfish, "EditSWLongfishCount", 24, 24},
    {"Image8", Creature::NWLongfish, "EditNWLongfishCount", 24, 24},
    {"Image6", Creature::NEShortfish, "EditNEShortfishCount", 20, 20},
    {"Image12", Creature::SEShortfish, "EditSEShortfishCount", 20, 20},
    {"Image15", Creature::SWShortfish, "EditSWShortfishCount", 20, 20},
    {"Image9", Creature::NWShortfish, "EditNWShortfishCount", 20, 20},
};

}  // namespace

TEST_P(LegendTest, ShowsItsCreatureBesideItsCountBoxPixelForPixel) {
    const LegendPicture p = GetParam();
    auto* image = dynamic_cast<TImage*>(Form1->FindComponent(p.name));
    auto* box = dynamic_cast<TEdit*>(Form1->FindComponent(p.countBox));
    ASSERT_NE(image, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(p.countBox, "Edit" + std::string(TemplateOf(p.creature).Name) + "Count") << "the creature's name";
    EXPECT_EQ(image->Width(), p.width);
    EXPECT_EQ(image->Height(), p.height);
    EXPECT_EQ(box->Left(), image->Left() + 27) << "the picture stands directly left of its box";
    const TBitmap& picture = image->Picture();
    ASSERT_EQ(picture.Width(), p.width);
    ASSERT_EQ(picture.Height(), p.height);
    int live = 0;
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px) {
            ASSERT_EQ(picture.Pixel(px, py), ExpectedColour(p, px, py)) << "pixel " << px << ", " << py;
            live += LiveCellAt(p, px, py).has_value();
        }
    int templateLive = 0;
    const CreatureTemplate& t = TemplateOf(p.creature);
    for (int c = 0; c < t.Width * t.Height; ++c) templateLive += t.Cells[c];
    EXPECT_EQ(live, 16 * templateLive);

    // And the window shows it so, unscaled, on its group.
    const TRect group = Form1->GroupBoxStatistics->BoundsRect();
    const TRect shownArea = {group.Left + image->Left(), group.Top + image->Top(), group.Left + image->Left() + p.width,
                             group.Top + image->Top() + p.height};
    const std::vector<TColor> shown = UserInput::Shown(*Form1, shownArea);
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px)
            ASSERT_EQ(shown[static_cast<std::size_t>(py * p.width + px)] & 0xFFFFFF,
                      ExpectedColour(p, px, py) & 0xFFFFFF)
                << "screen pixel " << px << ", " << py;
}

TEST_P(LegendTest, CountCreaturesShowsItsCreatureAloneAsOneInItsBoxAndZeroInTheOthers) {
    const LegendPicture p = GetParam();
    const CreatureTemplate& t = TemplateOf(p.creature);
    Click(Form1->ButtonResetDead);
    // The template's live cells, pressed on the dead world, with the template's dead ring around them.
    constexpr int Left = 40;
    constexpr int Top = 30;
    for (int j = 0; j < t.Height; ++j)
        for (int i = 0; i < t.Width; ++i)
            if (t.Cells[j * t.Width + i] == 1) PressOnWorld(CellSize * (Left + i), CellSize * (Top + j));
    ASSERT_GT(CountPopulation(), 0);
    Click(Form1->ButtonCountCreatures);
    for (const LegendPicture& other : Pictures) {
        auto* box = dynamic_cast<TEdit*>(Form1->FindComponent(other.countBox));
        ASSERT_NE(box, nullptr) << other.countBox;
        EXPECT_EQ(Text(box), other.creature == p.creature ? "1" : "0") << other.countBox;
    }
}

INSTANTIATE_TEST_SUITE_P(Creatures, LegendTest, ::testing::ValuesIn(Pictures),
                         [](const auto& info) { return std::string(TemplateOf(info.param.creature).Name); });

// The design's pictures and count boxes are made from the descriptors: two descriptors naming one
// control, or a picture of the design that no creature owns, would pass unseen by the window.
TEST(CreatureDescriptors, GiveEachCreatureOnePictureAndOneCountBoxOfItsOwnInTheDesign) {
    std::map<std::string, int> images;
    std::map<std::string, int> edits;
    for (const ControlDesign& control : MainWindowDesign().Controls) {
        if (control.Kind == ControlKind::Image) ++images[control.Name];
        if (control.Kind == ControlKind::Edit) ++edits[control.Name];
    }
    for (const CreatureDescriptor& creature : CreatureDescriptors) {
        EXPECT_EQ(images[creature.Picture], 1) << creature.Picture;
        EXPECT_EQ(edits[creature.CountBox], 1) << creature.CountBox;
    }
    EXPECT_EQ(images.size(), CreatureDescriptors.size()) << "every picture of the design is a creature's";
}

// The colours themselves are the legend's; which of them are shared, and where a bar is lighter, is fixed.
TEST(LegendColours, AreOneAKindWithEachBarLighterInItsMiddle) {
    using C = Creature;
    const std::vector<std::vector<C>> kinds = {{C::VHotDog, C::HHotDog},
                                               {C::NEWidefish, C::SEWidefish, C::SWWidefish, C::NWWidefish},
                                               {C::NELongfish, C::SELongfish, C::SWLongfish, C::NWLongfish},
                                               {C::NEShortfish, C::SEShortfish, C::SWShortfish, C::NWShortfish}};
    for (const std::vector<C>& kind : kinds)
        for (C creature : kind)
            EXPECT_EQ(LegendColour(creature, 1, 1), LegendColour(kind.front(), 1, 1)) << TemplateOf(creature).Name;
    const TColor end = LegendColour(C::HBar, 1, 1);
    EXPECT_EQ(LegendColour(C::HBar, 3, 1), end);
    EXPECT_EQ(LegendColour(C::VBar, 1, 1), end);
    EXPECT_EQ(LegendColour(C::VBar, 1, 3), end);
    const TColor middle = LegendColour(C::HBar, 2, 1);
    EXPECT_EQ(LegendColour(C::VBar, 1, 2), middle);
    const auto lightness = [](TColor c) { return (c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF); };
    EXPECT_GT(lightness(middle), lightness(end));
    // Every kind and both parts of a bar stand apart from each other and from the black around them.
    const std::set<TColor> distinct = {LegendColour(C::Block, 1, 1),
                                       LegendColour(C::Cross, 1, 2),
                                       LegendColour(C::VHotDog, 2, 1),
                                       end,
                                       middle,
                                       LegendColour(C::NEWidefish, 2, 1),
                                       LegendColour(C::NELongfish, 3, 1),
                                       LegendColour(C::NEShortfish, 1, 1),
                                       clBlack};
    EXPECT_EQ(distinct.size(), 9u);
}

TEST_F(WindowTest, CountCreaturesFillsEveryBoxAndChangesNothingElse) {
    Click(Form1->ButtonResetDead);
    for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}, {50, 50}, {50, 51}, {50, 52}})
        PressOnWorld(4 * x, 4 * y);  // a block and a vertical blinker
    Click(Form1->ButtonStep);        // the blinker turns
    const WorldGrid world = World;
    const std::vector<::Picture::Pixel> picture = Form1->ClientPicture().Pixels();
    Click(Form1->ButtonCountCreatures);
    EXPECT_EQ(Text(Form1->EditBlockCount), "1");
    EXPECT_EQ(Text(Form1->EditHBarCount), "1");
    EXPECT_EQ(Text(Form1->EditVBarCount), "0");
    EXPECT_EQ(Text(Form1->EditNWShortfishCount), "0");
    EXPECT_EQ(World, world);
    EXPECT_EQ(IterationCount, 1);
    EXPECT_EQ(Form1->ClientPicture().Pixels(), picture);
}

class CensusDuringRunTest : public WindowTest {
protected:
    // Runs a glider from a dead world until iteration 12, optionally pressing Count Creatures at
    // iteration 5, and returns the world and the window's picture at the end.
    std::pair<WorldGrid, std::vector<::Picture::Pixel>> RunGlider(bool countOnTheWay) {
        Click(Form1->ButtonResetDead);
        for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) PressOnWorld(4 * x, 4 * y);
        // A check after each iteration's event processing: it posts itself again for the next one.
        std::function<void()> watch = [&] {
            if (countOnTheWay && IterationCount == 5) Click(Form1->ButtonCountCreatures);
            if (IterationCount >= 12)
                Click(Form1->ButtonStop);
            else
                AfterNextMessages(watch);
        };
        AfterNextMessages(watch);
        Click(Form1->ButtonRun);
        return {World, Form1->ClientPicture().Pixels()};
    }
};

TEST_F(CensusDuringRunTest, LeavesTheRunAsItWouldHaveBeen) {
    const auto [plainWorld, plainPicture] = RunGlider(false);
    const auto [world, picture] = RunGlider(true);
    EXPECT_EQ(IterationCount, 12);
    EXPECT_EQ(world, plainWorld);
    EXPECT_EQ(picture, plainPicture) << "the world view and the plot look the same";
    EXPECT_EQ(Text(Form1->EditBlockCount), "0");
    EXPECT_EQ(Text(Form1->EditNEWidefishCount), "0") << "a glider is counted nowhere";
}
