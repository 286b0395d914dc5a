/*
 * Looks up each creature's total by its CreatureIndex and shows it as decimal text through Form1,
 * which must already exist.
 */
#include "ui/CreatureCounts.h"

#include <string>

#include "ui/Unit1.h"

void ShowCreatureCounts(const CreatureTotals& totals) {
    for (const Creature creature : AllCreatures)
        Form1->CountBoxOf(creature)->SetText(std::to_string(totals[CreatureIndex(creature)]));
}
