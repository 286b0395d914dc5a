#pragma once

#include <cstddef>
#include <vector>

// What the processor running the program offers beyond plain x86-64; the build targets plain
// x86-64, so the column code picks its faster versions at run time. Both are false elsewhere.
bool HasAvx2();

// AVX-512 with the byte and word instructions, 128- and 256-bit forms and byte compression.
bool HasAvx512();

// The instruction sets the column code has versions for.
enum class InstructionSet { Baseline, Avx2, Avx512 };

// Whether this processor runs code built for the set; the baseline it always does.
bool CanRun(InstructionSet set);

// One version of some code, and the instruction set it is built for.
template <typename Version>
struct VersionFor {
    InstructionSet set;
    Version version;
};

// The versions this processor can run, in the order given, which lists the baseline first and
// the fastest last.
template <typename Version, std::size_t Count>
std::vector<Version> RunnableVersions(const VersionFor<Version> (&versions)[Count]) {
    std::vector<Version> runnable;
    for (const VersionFor<Version>& v : versions)
        if (CanRun(v.set)) runnable.push_back(v.version);
    return runnable;
}

// What a function built for the instruction sets above is marked with; call it only where the
// test for its set holds.
#define LIFE_TARGET_AVX2 __attribute__((target("avx2,bmi,popcnt")))
#define LIFE_TARGET_AVX512 __attribute__((target("avx2,bmi,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi2")))
