#include "Creature.h"
#include "CreatureCensus.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
// A template as its live cells (column, row) and its size, for comparing shapes.
struct Shape {
    int width;
    int height;
    std::set<std::pair<int, int>> live;
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const CreatureTemplate& creature) {
    Shape shape{creature.Width, creature.Height, {}};
    for (int j = 0; j < creature.Height; ++j) {
        for (int i = 0; i < creature.Width; ++i) {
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
        turned.live.insert({shape.height - 1 - j, i});
    }
    return turned;
}

const CreatureTemplate& Named(const std::string& name) {
    for (const CreatureTemplate& creature : CreatureTemplates) {
        if (name == creature.Name) {
            return creature;
        }
    }
    throw std::invalid_argument(name);
}

TEST(CreatureTemplates, HoldEveryCreatureAtItsIndexEndToEnd) {
    const std::vector<std::pair<Creature, std::string>> creatures = {{Creature::Block, "Block"},
                                                                     {Creature::VHotDog, "VHotDog"},
                                                                     {Creature::HHotDog, "HHotDog"},
                                                                     {Creature::Cross, "Cross"},
                                                                     {Creature::HBar, "HBar"},
                                                                     {Creature::VBar, "VBar"},
                                                                     {Creature::NEWidefish, "NEWidefish"},
                                                                     {Creature::SEWidefish, "SEWidefish"},
                                                                     {Creature::SWWidefish, "SWWidefish"},
                                                                     {Creature::NWWidefish, "NWWidefish"},
                                                                     {Creature::NELongfish, "NELongfish"},
                                                                     {Creature::SELongfish, "SELongfish"},
                                                                     {Creature::SWLongfish, "SWLongfish"},
                                                                     {Creature::NWLongfish, "NWLongfish"},
                                                                     {Creature::NEShortfish, "NEShortfish"},
                                                                     {Creature::SEShortfish, "SEShortfish"},
                                                                     {Creature::SWShortfish, "SWShortfish"},
                                                                     {Creature::NWShortfish, "NWShortfish"}};
    ASSERT_EQ(AllCreatures.size(), creatures.size());
    int cells = 0;
    for (std::size_t k = 0; k < creatures.size(); ++k) {
        const auto& [creature, name] = creatures[k];
        EXPECT_EQ(AllCreatures[k], creature) << name;
        EXPECT_EQ(CreatureIndex(creature), k) << name;
        EXPECT_EQ(TemplateOf(creature).Name, name);
        EXPECT_EQ(TemplateOf(creature).Cells, CreatureTemplates[0].Cells + cells) << name;
        cells += TemplateOf(creature).Width * TemplateOf(creature).Height;
    }
    EXPECT_EQ(cells, 519);
}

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
    EXPECT_EQ(*columns.begin(), 1);
    EXPECT_EQ(*columns.rbegin(), creature.Width - 2);
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), creature.Height - 2);

    // Diagonal contact counts: every live cell is reachable from the first one.
    std::set<std::pair<int, int>> reached = {*shape.live.begin()};
    std::vector<std::pair<int, int>> pending = {*shape.live.begin()};
    while (!pending.empty()) {
        const auto [i, j] = pending.back();
        pending.pop_back();
        for (const auto& other : shape.live) {
            if (std::abs(other.first - i) <= 1 && std::abs(other.second - j) <= 1 && reached.insert(other).second) {
                pending.push_back(other);
            }
        }
    }
    EXPECT_EQ(reached, shape.live);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TemplateShapeTest, ::testing::Range(0, CreatureKinds),
                         [](const auto& info) { return std::string(CreatureTemplates[info.param].Name); });

class FishFamilyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FishFamilyTest, EachOrientationIsThePreviousTurnedClockwise) {
    const std::string family = GetParam();
    const std::vector<std::string> orientations = {"NE", "SE", "SW", "NW", "NE"};
    for (std::size_t k = 0; k + 1 < orientations.size(); ++k) {
        EXPECT_EQ(TurnedClockwise(ShapeOf(Named(orientations[k] + family))),
                  ShapeOf(Named(orientations[k + 1] + family)))
            << orientations[k + 1] << family;
    }
    EXPECT_NE(ShapeOf(Named("NE" + family)), ShapeOf(Named("SE" + family)));
    EXPECT_NE(ShapeOf(Named("NE" + family)), ShapeOf(Named("SW" + family)));
}

INSTANTIATE_TEST_SUITE_P(Families, FishFamilyTest, ::testing::Values("Widefish", "Longfish", "Shortfish"),
                         [](const auto& info) { return info.param; });

TEST(CreatureTemplates, TurnsRelateTheOtherForms) {
    EXPECT_EQ(TurnedClockwise(ShapeOf(Named("VHotDog"))), ShapeOf(Named("HHotDog")));
    EXPECT_EQ(TurnedClockwise(ShapeOf(Named("VBar"))), ShapeOf(Named("HBar")));
    EXPECT_EQ(TurnedClockwise(ShapeOf(Named("Block"))), ShapeOf(Named("Block")));
    EXPECT_EQ(TurnedClockwise(ShapeOf(Named("Cross"))), ShapeOf(Named("Cross")));
}

TEST(CreatureTemplates, LiveCellsPerKind) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Block", 4}, {"VHotDog", 6},    {"HHotDog", 6},    {"Cross", 4},      {"HBar", 3},
        {"VBar", 3},  {"NEWidefish", 7}, {"NELongfish", 7}, {"NEShortfish", 5}};
    for (const auto& [name, live] : expected) {
        EXPECT_EQ(static_cast<int>(ShapeOf(Named(name)).live.size()), live) << name;
    }
}
}  // namespace
