#pragma once

#include <array>
#include <cstddef>

// The kinds of creature the census counts. Their order is that of the template table and of the
// census totals, and it is defined here only.
enum class Creature {
    Block,
    VHotDog,
    HHotDog,
    Cross,
    HBar,
    VBar,
    NEWidefish,
    SEWidefish,
    SWWidefish,
    NWWidefish,
    NELongfish,
    SELongfish,
    SWLongfish,
    NWLongfish,
    NEShortfish,
    SEShortfish,
    SWShortfish,
    NWShortfish,
};

constexpr std::array AllCreatures = {
    Creature::Block,       Creature::VHotDog,     Creature::HHotDog,     Creature::Cross,      Creature::HBar,
    Creature::VBar,        Creature::NEWidefish,  Creature::SEWidefish,  Creature::SWWidefish, Creature::NWWidefish,
    Creature::NELongfish,  Creature::SELongfish,  Creature::SWLongfish,  Creature::NWLongfish, Creature::NEShortfish,
    Creature::SEShortfish, Creature::SWShortfish, Creature::NWShortfish,
};

constexpr int CreatureKinds = static_cast<int>(AllCreatures.size());

// The creature's place in the template table and in the census totals.
constexpr std::size_t CreatureIndex(Creature creature) { return static_cast<std::size_t>(creature); }
