#pragma once

#include "core/Pattern.h"

#include <string_view>

// Reads a pattern in RLE or plain text, telling them apart by their first characters: '#' or
// the header's 'x' start RLE; '!', '.', 'O' or '*' start plain text. Throws PatternError, with a
// message for the user, for empty text, text over MaxPatternBytes, a pattern larger than the
// world, any rule but B3/S23 and anything malformed.
Pattern ReadPattern(std::string_view text);
