/*
 * Packs grid columns into bit masks and unpacks them again with versions built for different
 * instruction sets. The table ties each version to its set, RunnableVersions drops those the
 * processor cannot run, and PackGrid sends every column through the last one left.
 */
#include "core/GridPacking.h"

#include "core/Avx2Columns.h"
#include "core/Avx512Columns.h"
#include "core/ProcessorFeatures.h"

namespace {
#if defined(__x86_64__) && defined(__GNUC__)
LIFE_TARGET_AVX2 ColumnMask PackAvx2(const GridColumn& column) { return Avx2Columns::Pack(column); }

LIFE_TARGET_AVX2 void UnpackAvx2(ColumnMask m, GridColumn& column) { Avx2Columns::Unpack(m, column); }

LIFE_TARGET_AVX512 ColumnMask PackAvx512(const GridColumn& column) { return Avx512Columns::Pack(column); }

LIFE_TARGET_AVX512 void UnpackAvx512(ColumnMask m, GridColumn& column) { Avx512Columns::Unpack(m, column); }
#endif

// Order matters: BestColumnCodec takes the last runnable entry, so a faster codec must stand after
// the slower ones.
constexpr VersionFor<ColumnCodec> Codecs[] = {
    {InstructionSet::Baseline, {"Baseline", PackColumn, UnpackColumn}},
#if defined(__x86_64__) && defined(__GNUC__)
    {InstructionSet::Avx2, {"Avx2", PackAvx2, UnpackAvx2}},
    {InstructionSet::Avx512, {"Avx512", PackAvx512, UnpackAvx512}},
#endif
};
}  // namespace

std::vector<ColumnCodec> SupportedColumnCodecs() { return RunnableVersions(Codecs); }

const ColumnCodec& BestColumnCodec() {
    // The baseline always runs, so the list is never empty and back() is valid.
    static const ColumnCodec best = SupportedColumnCodecs().back();
    return best;
}

void PackGrid(const WorldGrid& grid, PackedColumns& columns) {
    const ColumnCodec& codec = BestColumnCodec();
    for (int x = 0; x < WorldSize; ++x) {
        columns[x] = codec.pack(grid[x]);
    }
}
