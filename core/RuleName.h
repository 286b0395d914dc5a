#pragma once

#include <string_view>

// True for the spellings of Conway's Life, the only rule simulated: B3/S23, S23/B3 and the older
// 23/3 (survival before birth), in any case.
bool IsConwayRule(std::string_view rule);

// Checks a rule as a pattern names it: Conway's Life, with or without Golly's suffix for the
// shape of the world when that suffix is this world's, ":T100,100". Throws PatternError on the
// line for any other rule, quoting the whole of it, and for any other shape, naming it.
void CheckRuleName(std::string_view rule, int line);
