#include "core/CompressedText.h"
#include "core/PatternError.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"
#include "core/PatternWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes, gzip-compressed or not, either read as a pattern that fits the world or throw
// PatternError. A pattern that reads, once placed, survives writing and reading again in RLE,
// cell for cell.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Pattern pattern;
    try {
        const std::string text = UncompressedPattern(bytes);
        if (text.size() > MaxPatternBytes) std::abort();
        pattern = ReadPattern(text);
    } catch (const PatternError&) {
        return 0;
    }
    if (pattern.width < 0 || pattern.width > WorldSize || pattern.height < 0 || pattern.height > WorldSize)
        std::abort();
    for (const PatternCell& cell : pattern.cells) {
        if (cell.x < 0 || cell.x >= pattern.width || cell.y < 0 || cell.y >= pattern.height) std::abort();
    }
    if (pattern.corner && (pattern.corner->x < 0 || pattern.corner->x >= WorldSize || pattern.corner->y < 0 ||
                           pattern.corner->y >= WorldSize)) {
        std::abort();
    }
    const WorldGrid world = PatternWorld(pattern);
    if (PatternWorld(ReadPattern(WritePattern(world, PatternFormat::Rle, "Fuzz", 0))) != world) std::abort();
    return 0;
}
