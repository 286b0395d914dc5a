#pragma once

#include <array>
#include <cstdint>

#include "core/Pattern.h"
#include "core/WorldGrid.h"

// Iterations since the last reset. After 2147483647 the count starts again at 0, as after a reset
// but without touching the world.
extern std::int32_t IterationCount;
// When true, every run loop ends before its next iteration.
extern bool StopRequested;
// The plot each iteration draws: 0 population against iterations, 1 and 2 the phase plots.
extern std::int32_t PlotMode;
// [0] the population after the latest iteration, [k] the one k iterations before it.
extern std::array<std::int32_t, 6> PopulationHistory;

// The speed bar's Fast end, its largest position: an iteration waits FastPosition minus the bar's
// position in milliseconds, so none at all here. Every reset puts the bar back here.
constexpr int FastPosition = 200;

// The speed bar's position once the population plot has drawn all its repeat ticks: the population
// stayed the same six iterations in a row, which the run slows down to show.
constexpr int RepeatSpeed = 100;

// Runs nest only this deep; a Run pressed deeper goes on in the loop already running, which
// looks the same to the user and keeps the stack from running out.
constexpr int MaxRunDepth = 200;

void SeedRandom();
// One reset of the kind given; ResetPattern gives each cell the pattern's value.
void ResetWorld(ResetMode mode, const WorldGrid& pattern = NoPattern);
// A reset to the pattern, placed where it says or centred. It cancels the start-up timer's
// pending random reset, which would otherwise replace the pattern.
void LoadPattern(const Pattern& pattern);
void StepGeneration();
void RunLoop();

// How many run loops are active right now.
int RunDepth();
// The iteration count that follows count.
std::int32_t NextIterationCount(std::int32_t count);
