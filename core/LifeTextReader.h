#pragma once

#include "core/Pattern.h"

#include <string_view>

// The first lines of the two Life formats that give cells their own places.
inline constexpr std::string_view Life105Header = "#Life 1.05";
inline constexpr std::string_view Life106Header = "#Life 1.06";

// Reads Life 1.05: after its first line, #D description lines, #N (the usual rule) or #R with
// the rule, and blocks, each started by "#P x y" with the place of its top-left cell, of rows of
// '.' (dead) and '*' (alive). The places are relative to the middle of the pattern, so the box of
// the live cells is placed in the middle of the world. Throws PatternError for anything else.
Pattern ReadLife105(std::string_view text);

// Reads Life 1.06: after its first line, one live cell a line as "x y"; lines starting with '#'
// are comments. Throws PatternError for anything else.
Pattern ReadLife106(std::string_view text);
