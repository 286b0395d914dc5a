#pragma once

#include "core/Pattern.h"

#include <string_view>

// Reads a pattern in RLE, plain text, Life 1.05 or Life 1.06, telling them apart by their first
// characters: "#Life 1.05" and "#Life 1.06" start those; '#', the header's 'x' or a run ('b',
// 'o', '$' or a count) start RLE; '!', '.', 'O' or '*' start plain text. Throws PatternError, with
// a message for the user, for empty text, text over MaxPatternBytes, a pattern larger than the
// world, any rule but B3/S23, a world of another shape and anything malformed. Compressed data is
// uncompressed first (UncompressedPattern in core/CompressedText.h).
Pattern ReadPattern(std::string_view text);
