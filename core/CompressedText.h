#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True when the bytes start as gzip data does, whatever the file's name.
bool IsGzip(std::string_view bytes);

// The text of a pattern's bytes: gzip data uncompressed, anything else as it is. Throws
// PatternError for damaged gzip data and for data that would uncompress to more than
// MaxPatternBytes; no more than that and a little is ever held, however far the data would go.
std::string UncompressedPattern(std::string_view bytes);
