#include "core/CreatureCensus.h"

#include <cstdint>

namespace {
// All templates end to end, each row by row; a line of the table is one row of a template.
// clang-format off
constexpr std::int32_t TemplateCells[519] = {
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
}  // namespace

const std::array<CreatureTemplate, CreatureKinds> CreatureTemplates = {{
    {"Block", 4, 4, TemplateCells + 0},
    {"VHotDog", 5, 6, TemplateCells + 16},
    {"HHotDog", 6, 5, TemplateCells + 46},
    {"Cross", 5, 5, TemplateCells + 76},
    {"HBar", 5, 3, TemplateCells + 101},
    {"VBar", 3, 5, TemplateCells + 116},
    {"NEWidefish", 6, 6, TemplateCells + 131},
    {"SEWidefish", 6, 6, TemplateCells + 167},
    {"SWWidefish", 6, 6, TemplateCells + 203},
    {"NWWidefish", 6, 6, TemplateCells + 239},
    {"NELongfish", 6, 6, TemplateCells + 275},
    {"SELongfish", 6, 6, TemplateCells + 311},
    {"SWLongfish", 6, 6, TemplateCells + 347},
    {"NWLongfish", 6, 6, TemplateCells + 383},
    {"NEShortfish", 5, 5, TemplateCells + 419},
    {"SEShortfish", 5, 5, TemplateCells + 444},
    {"SWShortfish", 5, 5, TemplateCells + 469},
    {"NWShortfish", 5, 5, TemplateCells + 494},
}};

const CreatureTemplate& TemplateOf(Creature creature) { return CreatureTemplates[CreatureIndex(creature)]; }
