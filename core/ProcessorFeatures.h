#pragma once

// What the processor running the program offers beyond plain x86-64; the build targets plain
// x86-64, so the column code picks its faster versions at run time. Both are false elsewhere.
bool HasAvx2();

// AVX-512 with the byte and word instructions, 128- and 256-bit forms and byte compression.
bool HasAvx512();

// What a function built for the instruction sets above is marked with; call it only where the
// test for its set holds.
#define LIFE_TARGET_AVX2 __attribute__((target("avx2,bmi,popcnt")))
#define LIFE_TARGET_AVX512 __attribute__((target("avx2,bmi,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi2")))
