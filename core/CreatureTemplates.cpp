#include "core/CreatureCensus.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {
// Each creature's name and template size, in the order of Creature.
struct TemplateShape {
    const char* name;
    int width;
    int height;
};

constexpr std::array<TemplateShape, CreatureKinds> Shapes = {{
    {"Block", 4, 4},
    {"VHotDog", 5, 6},
    {"HHotDog", 6, 5},
    {"Cross", 5, 5},
    {"HBar", 5, 3},
    {"VBar", 3, 5},
    {"NEWidefish", 6, 6},
    {"SEWidefish", 6, 6},
    {"SWWidefish", 6, 6},
    {"NWWidefish", 6, 6},
    {"NELongfish", 6, 6},
    {"SELongfish", 6, 6},
    {"SWLongfish", 6, 6},
    {"NWLongfish", 6, 6},
    {"NEShortfish", 5, 5},
    {"SEShortfish", 5, 5},
    {"SWShortfish", 5, 5},
    {"NWShortfish", 5, 5},
}};

// Where each template starts in TemplateCells, and past the last one the cells of all of them.
constexpr std::array<std::size_t, CreatureKinds + 1> Offsets = [] {
    std::array<std::size_t, CreatureKinds + 1> offsets{};
    for (std::size_t k = 0; k < Shapes.size(); ++k)
        offsets[k + 1] = offsets[k] + static_cast<std::size_t>(Shapes[k].width * Shapes[k].height);
    return offsets;
}();

// All templates end to end in the order of Shapes, each row by row; a line of the table is one
// row of a template.
// clang-format off
constexpr std::int32_t TemplateCells[] = {
    // Block
    0, 0, 0, 0,
    0, 1, 1, 0,
    0, 1, 1, 0,
    0, 0, 0, 0,
    // VHotDog
    0, 0, 0, 0, 0,
    0, 0, 1, 0, 0,
    0, 1, 0, 1, 0,
    0, 1, 0, 1, 0,
    0, 0, 1, 0, 0,
    0, 0, 0, 0, 0,
    // HHotDog
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 1, 0, 0,
    0, 1, 0, 0, 1, 0,
    0, 0, 1, 1, 0, 0,
    0, 0, 0, 0, 0, 0,
    // Cross
    0, 0, 0, 0, 0,
    0, 0, 1, 0, 0,
    0, 1, 0, 1, 0,
    0, 0, 1, 0, 0,
    0, 0, 0, 0, 0,
    // HBar
    0, 0, 0, 0, 0,
    0, 1, 1, 1, 0,
    0, 0, 0, 0, 0,
    // VBar
    0, 0, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 0, 0,
    // NEWidefish
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 1, 0, 0,
    0, 1, 0, 0, 1, 0,
    0, 0, 1, 0, 1, 0,
    0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 0, 0,
    // SEWidefish
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 0, 0,
    0, 0, 1, 0, 1, 0,
    0, 1, 0, 0, 1, 0,
    0, 0, 1, 1, 0, 0,
    0, 0, 0, 0, 0, 0,
    // SWWidefish
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 0, 0, 0,
    0, 1, 0, 1, 0, 0,
    0, 1, 0, 0, 1, 0,
    0, 0, 1, 1, 0, 0,
    0, 0, 0, 0, 0, 0,
    // NWWidefish
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 1, 0, 0,
    0, 1, 0, 0, 1, 0,
    0, 1, 0, 1, 0, 0,
    0, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    // NELongfish
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 1, 0,
    0, 0, 1, 0, 1, 0,
    0, 1, 0, 1, 0, 0,
    0, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    // SELongfish
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 0, 0, 0,
    0, 1, 0, 1, 0, 0,
    0, 0, 1, 0, 1, 0,
    0, 0, 0, 1, 1, 0,
    0, 0, 0, 0, 0, 0,
    // SWLongfish
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 0, 0,
    0, 0, 1, 0, 1, 0,
    0, 1, 0, 1, 0, 0,
    0, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    // NWLongfish
    0, 0, 0, 0, 0, 0,
    0, 1, 1, 0, 0, 0,
    0, 1, 0, 1, 0, 0,
    0, 0, 1, 0, 1, 0,
    0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 0, 0,
    // NEShortfish
    0, 0, 0, 0, 0,
    0, 0, 1, 1, 0,
    0, 1, 0, 1, 0,
    0, 0, 1, 0, 0,
    0, 0, 0, 0, 0,
    // SEShortfish
    0, 0, 0, 0, 0,
    0, 0, 1, 0, 0,
    0, 1, 0, 1, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 0, 0,
    // SWShortfish
    0, 0, 0, 0, 0,
    0, 0, 1, 0, 0,
    0, 1, 0, 1, 0,
    0, 1, 1, 0, 0,
    0, 0, 0, 0, 0,
    // NWShortfish
    0, 0, 0, 0, 0,
    0, 1, 1, 0, 0,
    0, 1, 0, 1, 0,
    0, 0, 1, 0, 0,
    0, 0, 0, 0, 0,
};
// clang-format on

// A template added, dropped or resized in one table but not the other fails here.
static_assert(std::size(TemplateCells) == Offsets.back(), "the cells and the shapes disagree");

}  // namespace

constexpr std::array<CreatureTemplate, CreatureKinds> CreatureTemplates = [] {
    std::array<CreatureTemplate, CreatureKinds> templates{};
    for (std::size_t k = 0; k < Shapes.size(); ++k)
        templates[k] = {Shapes[k].name, Shapes[k].width, Shapes[k].height, TemplateCells + Offsets[k]};
    return templates;
}();

const CreatureTemplate& TemplateOf(Creature creature) { return CreatureTemplates[CreatureIndex(creature)]; }
