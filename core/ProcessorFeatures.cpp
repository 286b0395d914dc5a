/*
 * Asks the processor what it supports, so that versions built for newer instruction sets are
 * picked only where they can run.
 */
#include "core/ProcessorFeatures.h"

#if defined(__x86_64__) && defined(__GNUC__)
bool HasAvx2() {
    __builtin_cpu_init();
    // Keep these names in step with LIFE_TARGET_AVX2, since the compiler may use any of them in a
    // marked function.
    return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
           __builtin_cpu_supports("popcnt") != 0;
}

bool HasAvx512() {
    __builtin_cpu_init();
    return HasAvx2() && __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
           __builtin_cpu_supports("avx512vl") != 0 && __builtin_cpu_supports("avx512vbmi2") != 0;
}
#else
bool HasAvx2() { return false; }

bool HasAvx512() { return false; }
#endif

bool CanRun(InstructionSet set) {
    switch (set) {
        case InstructionSet::Baseline: return true;
        case InstructionSet::Avx2: return HasAvx2();
        case InstructionSet::Avx512: return HasAvx512();
    }
    return false;
}
