#include "ui/CreatureCounts.h"

#include <string>
#include <utility>

#include "core/Creature.h"
#include "ui/Unit1.h"

void ShowCreatureCounts(const CreatureTotals& totals) {
    // The boxes are written in the order of the legend, which differs from the template table's.
    // Two boxes a line, as the legend shows them.
    // clang-format off
    const std::pair<TEdit*, Creature> boxes[] = {
        {Form1->EditBlockCount, Creature::Block},              {Form1->EditCrossCount, Creature::Cross},
        {Form1->EditHHotDogCount, Creature::HHotDog},          {Form1->EditVHotDogCount, Creature::VHotDog},
        {Form1->EditHBarCount, Creature::HBar},                {Form1->EditVBarCount, Creature::VBar},
        {Form1->EditNEWidefishCount, Creature::NEWidefish},    {Form1->EditSEWidefishCount, Creature::SEWidefish},
        {Form1->EditSWWidefishCount, Creature::SWWidefish},    {Form1->EditNWWidefishCount, Creature::NWWidefish},
        {Form1->EditNELongfishCount, Creature::NELongfish},    {Form1->EditSELongfishCount, Creature::SELongfish},
        {Form1->EditSWLongfishCount, Creature::SWLongfish},    {Form1->EditNWLongfishCount, Creature::NWLongfish},
        {Form1->EditNEShortfishCount, Creature::NEShortfish},  {Form1->EditSEShortfishCount, Creature::SEShortfish},
        {Form1->EditSWShortfishCount, Creature::SWShortfish},  {Form1->EditNWShortfishCount, Creature::NWShortfish},
    };
    // clang-format on
    for (const auto& [box, creature] : boxes) box->SetText(std::to_string(totals[CreatureIndex(creature)]));
}
