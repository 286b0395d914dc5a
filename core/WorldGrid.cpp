#include "core/WorldGrid.h"

// The column code's vector loads and stores are all unaligned, so nothing depends on this. A grid
// that starts on a cache line has every column (400 bytes) on a 16-byte boundary, where no 16-byte
// access of the baseline code straddles two cache lines.
alignas(64) WorldGrid World{};
alignas(64) WorldGrid NextWorld{};
alignas(64) WorldGrid SavedWorld{};
const WorldGrid NoPattern{};
