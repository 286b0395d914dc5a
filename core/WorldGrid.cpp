#include "core/WorldGrid.h"

// Cache-line alignment lets the packing code read whole columns with aligned vector loads.
alignas(64) WorldGrid World{};
alignas(64) WorldGrid NextWorld{};
alignas(64) WorldGrid SavedWorld{};
const WorldGrid NoPattern{};
