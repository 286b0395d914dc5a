#include "CreatureCounts.h"

#include <string>

#include "Unit1.h"

void ShowCreatureCounts(const CreatureTotals& totals) {
    // The boxes are written in the order of the legend, which differs from the template table's.
    enum { Block, VHotDog, HHotDog, Cross, HBar, VBar, NEWide, SEWide, SWWide, NWWide, NELong, SELong, SWLong,
           NWLong, NEShort, SEShort, SWShort, NWShort };
    const std::pair<TEdit*, int> boxes[] = {
        {Form1->EditBlockCount, Block},          {Form1->EditCrossCount, Cross},
        {Form1->EditHHotDogCount, HHotDog},      {Form1->EditVHotDogCount, VHotDog},
        {Form1->EditHBarCount, HBar},            {Form1->EditVBarCount, VBar},
        {Form1->EditNEWidefishCount, NEWide},    {Form1->EditSEWidefishCount, SEWide},
        {Form1->EditSWWidefishCount, SWWide},    {Form1->EditNWWidefishCount, NWWide},
        {Form1->EditNELongfishCount, NELong},    {Form1->EditSELongfishCount, SELong},
        {Form1->EditSWLongfishCount, SWLong},    {Form1->EditNWLongfishCount, NWLong},
        {Form1->EditNEShortfishCount, NEShort},  {Form1->EditSEShortfishCount, SEShort},
        {Form1->EditSWShortfishCount, SWShort},  {Form1->EditNWShortfishCount, NWShort},
    };
    for (const auto& [box, kind] : boxes) box->SetText(std::to_string(totals[static_cast<std::size_t>(kind)]));
}
