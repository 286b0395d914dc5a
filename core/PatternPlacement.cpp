/*
 * Turns a pattern's relative cells into a world grid by adding the corner and wrapping.
 */
#include "core/PatternPlacement.h"

PatternCell PatternCorner(const Pattern& pattern) {
    if (pattern.corner) return *pattern.corner;
    // Odd remainders round down: a 3 x 3 pattern goes to (48, 48).
    return {(WorldSize - pattern.width) / 2, (WorldSize - pattern.height) / 2};
}

WorldGrid PatternWorld(const Pattern& pattern) {
    WorldGrid world{};
    const PatternCell corner = PatternCorner(pattern);
    for (const PatternCell& cell : pattern.cells) {
        world[(corner.x + cell.x) % WorldSize][(corner.y + cell.y) % WorldSize] = 1;
    }
    return world;
}
