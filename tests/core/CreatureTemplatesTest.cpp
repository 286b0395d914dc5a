/*
 * Checks the table of creature templates: its order, the layout of its cells, and the shapes and
 * names it holds. ShapeOf reduces a template to its size and set of live cells, and
 * TurnedClockwise rotates such a shape, so that orientations can be compared with each other. The
 * first test ties the enumeration, the index and the table entry together; the others rely on that
 * when they look templates up by Creature or by index. The world itself is not involved.
 */
#include "core/Creature.h"
#include "core/CreatureCensus.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// A template as its live cells (column, row) and its size, for comparing shapes.
struct Shape {
    int width;
    int height;
    // A set, so two shapes compare equal whatever order their cells were inserted in.
    std::set<std::pair<int, int>> live;
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const CreatureTemplate& creature) {
    Shape shape{creature.Width, creature.Height, {}};
    for (int j = 0; j < creature.Height; ++j) {
        for (int i = 0; i < creature.Width; ++i) {
            // Cells are stored row by row, so column i of row j is at j * Width + i.
            if (creature.Cells[j * creature.Width + i] == 1) {
                shape.live.insert({i, j});
            }
        }
    }
    return shape;
}

// A quarter turn clockwise as seen on the screen, where y grows downward.
Shape TurnedClockwise(const Shape& shape) {
    Shape turned{shape.height, shape.width, {}};
    for (const auto& [i, j] : shape.live) {
        // The top row becomes the rightmost column. In a vertical bar 3 wide and 5 high, (1, 1),
        // (1, 2) and (1, 3) go to (3, 1), (2, 1) and (1, 1), a horizontal bar in a window 5 wide
        // and 3 high.
        turned.live.insert({shape.height - 1 - j, i});
    }
    return turned;
}

Shape ShapeOf(Creature creature) { return ShapeOf(TemplateOf(creature)); }

// The table of templates is where each creature's name comes from; the enumeration only orders them.
TEST(CreatureTemplates, HoldEveryCreatureAtItsIndexEndToEnd) {
    // An assertion that stops the test, because the loop uses positions in AllCreatures to index
    // CreatureTemplates.
    ASSERT_EQ(AllCreatures.size(), CreatureTemplates.size());
    std::set<std::string> names;
    int cells = 0;
    for (std::size_t k = 0; k < AllCreatures.size(); ++k) {
        const Creature creature = AllCreatures[k];
        const CreatureTemplate& shape = TemplateOf(creature);
        EXPECT_EQ(static_cast<std::size_t>(creature), k) << shape.Name;
        EXPECT_EQ(CreatureIndex(creature), k) << shape.Name;
        EXPECT_EQ(&shape, &CreatureTemplates[k]) << shape.Name;
        // The templates' cells lie in one array without gaps, so each starts where the sizes
        // before it add up to; a 4 by 4 template moves the next start on by 16.
        EXPECT_EQ(shape.Cells, CreatureTemplates[0].Cells + cells) << shape.Name;
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(shape.Name).second) << "a second " << shape.Name;
        cells += shape.Width * shape.Height;
    }
}

// The parameter is an index into CreatureTemplates, not a Creature.
class TemplateShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(TemplateShapeTest, IsAConnectedCreatureInADeadRing) {
    const CreatureTemplate& creature = CreatureTemplates[GetParam()];
    const Shape shape = ShapeOf(creature);
    for (int j = 0; j < creature.Height; ++j) {
        for (int i = 0; i < creature.Width; ++i) {
            const int cell = creature.Cells[j * creature.Width + i];
            EXPECT_TRUE(cell == 0 || cell == 1);
            if (i == 0 || j == 0 || i == creature.Width - 1 || j == creature.Height - 1) {
                EXPECT_EQ(cell, 0) << "ring cell (" << i << ", " << j << ")";
            }
        }
    }
    // The ring is one cell wide around the smallest rectangle that holds the live cells.
    std::set<int> columns;
    std::set<int> rows;
    for (const auto& [i, j] : shape.live) {
        columns.insert(i);
        rows.insert(j);
    }
    // The sets are sorted, so begin and rbegin give the outermost live columns and rows. The dead
    // border alone would allow a wider margin; this pins it to one cell, so in a width of 4 the
    // live columns span 1 to 2.
    EXPECT_EQ(*columns.begin(), 1);
    EXPECT_EQ(*columns.rbegin(), creature.Width - 2);
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), creature.Height - 2);

    // Diagonal contact counts: every live cell is reachable from the first one.
    std::set<std::pair<int, int>> reached = {*shape.live.begin()};
    // Cells that are reached but whose neighbours have not been looked at yet.
    std::vector<std::pair<int, int>> pending = {*shape.live.begin()};
    while (!pending.empty()) {
        const auto [i, j] = pending.back();
        pending.pop_back();
        for (const auto& other : shape.live) {
            // The insert comes last, so it happens only for neighbours. It succeeds once per cell,
            // so no cell is queued twice and the loop ends.
            if (std::abs(other.first - i) <= 1 && std::abs(other.second - j) <= 1 && reached.insert(other).second) {
                pending.push_back(other);
            }
        }
    }
    EXPECT_EQ(reached, shape.live);
}

// Range leaves out its end, so the indices run from 0 to CreatureKinds - 1.
INSTANTIATE_TEST_SUITE_P(AllKinds, TemplateShapeTest, ::testing::Range(0, CreatureKinds),
                         [](const auto& info) { return std::string(CreatureTemplates[info.param].Name); });

// A kind of fish in its four orientations, each a quarter turn clockwise from the one before.
struct FishFamily {
    const char* Name;
    // Must be listed as NE, SE, SW, NW, since the test pairs them by position with its headings.
    std::array<Creature, 4> Turns;
};

void PrintTo(const FishFamily& family, std::ostream* out) { *out << family.Name; }

class FishFamilyTest : public ::testing::TestWithParam<FishFamily> {};

TEST_P(FishFamilyTest, EachOrientationIsThePreviousTurnedClockwiseAndNamedForItsHeading) {
    const FishFamily& family = GetParam();
    const std::array<std::string, 4> headings = {"NE", "SE", "SW", "NW"};
    for (std::size_t k = 0; k < family.Turns.size(); ++k) {
        const Creature fish = family.Turns[k];
        // The index wraps, so the last orientation, turned once more, must give the first again.
        const Creature next = family.Turns[(k + 1) % family.Turns.size()];
        EXPECT_EQ(TemplateOf(fish).Name, headings[k] + family.Name);
        EXPECT_EQ(TurnedClockwise(ShapeOf(fish)), ShapeOf(next)) << TemplateOf(next).Name;
    }
    // Four copies of one symmetric shape would pass the turning checks; these two rule that out
    // for a quarter and a half turn.
    EXPECT_NE(ShapeOf(family.Turns[0]), ShapeOf(family.Turns[1]));
    EXPECT_NE(ShapeOf(family.Turns[0]), ShapeOf(family.Turns[2]));
}

using C = Creature;

INSTANTIATE_TEST_SUITE_P(
    Families, FishFamilyTest,
    ::testing::Values(FishFamily{"Widefish", {C::NEWidefish, C::SEWidefish, C::SWWidefish, C::NWWidefish}},
                      FishFamily{"Longfish", {C::NELongfish, C::SELongfish, C::SWLongfish, C::NWLongfish}},
                      FishFamily{"Shortfish", {C::NEShortfish, C::SEShortfish, C::SWShortfish, C::NWShortfish}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CreatureTemplates, TurnsRelateTheOtherForms) {
    EXPECT_EQ(TurnedClockwise(ShapeOf(C::VHotDog)), ShapeOf(C::HHotDog));
    EXPECT_EQ(TurnedClockwise(ShapeOf(C::VBar)), ShapeOf(C::HBar));
    // Block and Cross look the same after a quarter turn, so one template each covers their
    // orientations.
    EXPECT_EQ(TurnedClockwise(ShapeOf(C::Block)), ShapeOf(C::Block));
    EXPECT_EQ(TurnedClockwise(ShapeOf(C::Cross)), ShapeOf(C::Cross));
}

TEST(CreatureTemplates, LiveCellsPerKind) {
    // One orientation per fish is enough here: a turn keeps the number of live cells, and the
    // family test ties the other three to it.
    const std::vector<std::pair<Creature, int>> expected = {
        {C::Block, 4}, {C::VHotDog, 6},    {C::HHotDog, 6},    {C::Cross, 4},      {C::HBar, 3},
        {C::VBar, 3},  {C::NEWidefish, 7}, {C::NELongfish, 7}, {C::NEShortfish, 5}};
    for (const auto& [creature, live] : expected) {
        EXPECT_EQ(static_cast<int>(ShapeOf(creature).live.size()), live) << TemplateOf(creature).Name;
    }
}
}  // namespace
