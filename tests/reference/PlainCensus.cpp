/*
 * Counts creatures by brute force, scoring a window for each origin and template and counting
 * those with a full score.
 */
#include "tests/reference/PlainCensus.h"

#include "core/LifeRule.h"
#include "core/WorldGrid.h"

int MatchTemplate(const CreatureTemplate& creature, int x, int y) {
    int equal = 0;
    for (int i = 0; i < creature.Width; ++i) {
        for (int j = 0; j < creature.Height; ++j) {
            // Cells holds row after row, so column i of row j is at j * Width + i, while World
            // takes x first. WrapIndex brings indices past the edge round again.
            if (World[WrapIndex(x + i)][WrapIndex(y + j)] == creature.Cells[j * creature.Width + i]) {
                ++equal;
            }
        }
    }
    return equal;
}

CreatureTotals CountCreaturesPlain() {
    CreatureTotals totals{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            for (int k = 0; k < CreatureKinds; ++k) {
                const CreatureTemplate& creature = CreatureTemplates[k];
                if (MatchTemplate(creature, x, y) == creature.Width * creature.Height) {
                    ++totals[k];
                }
            }
        }
    }
    return totals;
}
