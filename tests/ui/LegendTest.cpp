#include <functional>

#include "CreatureCensus.h"
#include "CreatureLegend.h"
#include "WindowFixture.h"
#include "WorldView.h"

namespace {

struct LegendPicture {
    const char* name;  // the image control
    Creature creature;
    const char* countBox;
    int width;
    int height;
    TColor colour;  // of the live cells; the bars' middle cell differs
};

void PrintTo(const LegendPicture& p, std::ostream* out) { *out << p.name; }

constexpr TColor Orange = RGB(254, 176, 0);
constexpr TColor Golden = RGB(254, 219, 0);

// Where the template's live cells lie in the picture, from the picture's own framing rules.
bool LiveAt(const LegendPicture& p, int px, int py) {
    const CreatureTemplate& t = TemplateOf(p.creature);
    switch (p.creature) {
        case Creature::Block: return px >= 6 && px < 14 && py >= 6 && py < 14;
        case Creature::HBar: return px >= 4 && px < 16 && py >= 8 && py < 12;
        case Creature::VBar: return px >= 8 && px < 12 && py >= 4 && py < 16;
        default: return t.Cells[(py / 4) * t.Width + px / 4] == 1;
    }
}

TColor ExpectedColour(const LegendPicture& p, int px, int py) {
    if (!LiveAt(p, px, py)) return clBlack;
    if (p.creature == Creature::HBar) return px >= 8 && px < 12 ? Golden : Orange;
    if (p.creature == Creature::VBar) return py >= 8 && py < 12 ? Golden : Orange;
    return p.colour;
}

class LegendTest : public WindowTest, public ::testing::WithParamInterface<LegendPicture> {};

// Every picture of the legend, each with the box that counts its creature.
const LegendPicture Pictures[] = {
    {"ImageBlock", Creature::Block, "EditBlockCount", 20, 20, RGB(0, 254, 130)},
    {"ImageCross", Creature::Cross, "EditCrossCount", 20, 20, RGB(0, 244, 254)},
    {"Image3", Creature::HBar, "EditHBarCount", 20, 20, Orange},
    {"Image17", Creature::VBar, "EditVBarCount", 20, 20, Orange},
    {"ImageHHotdog", Creature::HHotDog, "EditHHotDogCount", 24, 20, RGB(0, 255, 70)},
    {"ImageVHotdog", Creature::VHotDog, "EditVHotDogCount", 20, 24, RGB(0, 255, 70)},
    {"Image7", Creature::NEWidefish, "EditNEWidefishCount", 24, 24, RGB(232, 255, 0)},
    {"Image14", Creature::SEWidefish, "EditSEWidefishCount", 24, 24, RGB(232, 255, 0)},
    {"Image16", Creature::SWWidefish, "EditSWWidefishCount", 24, 24, RGB(232, 255, 0)},
    {"Image10", Creature::NWWidefish, "EditNWWidefishCount", 24, 24, RGB(232, 255, 0)},
    {"Image5", Creature::NELongfish, "EditNELongfishCount", 24, 24, RGB(188, 255, 0)},
    {"Image11", Creature::SELongfish, "EditSELongfishCount", 24, 24, RGB(188, 255, 0)},
    {"Image13", Creature::SWLongfish, "EditSWLongfishCount", 24, 24, RGB(188, 255, 0)},
    {"Image8", Creature::NWLongfish, "EditNWLongfishCount", 24, 24, RGB(188, 255, 0)},
    {"Image6", Creature::NEShortfish, "EditNEShortfishCount", 20, 20, RGB(252, 254, 0)},
    {"Image12", Creature::SEShortfish, "EditSEShortfishCount", 20, 20, RGB(252, 254, 0)},
    {"Image15", Creature::SWShortfish, "EditSWShortfishCount", 20, 20, RGB(252, 254, 0)},
    {"Image9", Creature::NWShortfish, "EditNWShortfishCount", 20, 20, RGB(252, 254, 0)},
};

}  // namespace

TEST_P(LegendTest, ShowsItsCreatureBesideItsCountBoxPixelForPixel) {
    const LegendPicture p = GetParam();
    auto* image = dynamic_cast<TImage*>(Form1->FindComponent(p.name));
    auto* box = dynamic_cast<TEdit*>(Form1->FindComponent(p.countBox));
    ASSERT_NE(image, nullptr);
    ASSERT_NE(box, nullptr);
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
            live += LiveAt(p, px, py);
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
