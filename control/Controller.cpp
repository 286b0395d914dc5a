/*
 * Drives the simulation behind the window's controls: resets, single iterations and the run loop.
 * RunLoop alternates StepGeneration with message processing, so control handlers run between
 * iterations and may change the globals that the next one reads. The controls come from Controls()
 * and are used unchecked, apart from the timer, so they must be attached first.
 */
#include "control/Controller.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "control/PopulationPlot.h"
#include "control/SimulationControls.h"
#include "core/GenerationColour.h"
#include "core/LifeRule.h"
#include "core/PatternPlacement.h"
#include "platform/TApplication.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TPaintBox.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTrackBar.h"

std::int32_t IterationCount = 0;
bool StopRequested = false;
std::int32_t PlotMode = 0;
std::array<std::int32_t, 6> PopulationHistory{};

namespace {

int runDepth = 0;

void ShowNumber(TEdit* edit, std::int32_t value) { edit->SetText(std::to_string(value)); }

// Counts the active run loops for as long as one is on the stack.
class RunDepthGuard {
public:
    RunDepthGuard() { ++runDepth; }
    // Runs on an exception too, so the depth stays right when an iteration throws.
    ~RunDepthGuard() { --runDepth; }
    RunDepthGuard(const RunDepthGuard&) = delete;
    RunDepthGuard& operator=(const RunDepthGuard&) = delete;
};

}  // namespace

std::int32_t NextIterationCount(std::int32_t count) {
    // Adding 1 to the largest value would be signed overflow, which is undefined.
    return count == std::numeric_limits<std::int32_t>::max() ? 0 : count + 1;
}

int RunDepth() { return runDepth; }

void SeedRandom() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void ResetWorld(ResetMode mode, const WorldGrid& pattern) {
    const SimulationControls& controls = Controls();
    controls.Form->Refresh();
    // Puts the pen at the left edge, so the next segment of the population curve does not start
    // from the end of the old one.
    controls.PaintBoxPopTime->Canvas()->MoveTo(0, 0);
    controls.TrackBar1->SetPosition(FastPosition);
    ResetCells(mode, pattern);
    IterationCount = 0;
    ShowNumber(controls.EditIterations, IterationCount);
    ShowNumber(controls.EditPopulation, CountPopulation());
}

void LoadPattern(const Pattern& pattern) {
    if (TTimer* timer = Controls().Timer1) timer->SetEnabled(false);
    ResetWorld(ResetPattern, PatternWorld(pattern));
}

void StepGeneration() {
    const SimulationControls& controls = Controls();
    // A bar at 200 gives no wait, one at 150 gives 50 ms.
    const int wait = FastPosition - controls.TrackBar1->Position();
    if (wait > 0) Application->Wait(static_cast<unsigned>(wait));
    ComputeNextGeneration();
    // The generation's births take the colour of the count before it, which then moves on.
    const TColor birthColour = BirthColour(IterationCount);
    CommitGeneration(birthColour);
    IterationCount = NextIterationCount(IterationCount);
    // Shifts from the oldest entry down, so each value is copied before it is overwritten; going
    // up would fill the array with entry 0.
    for (std::size_t k = PopulationHistory.size() - 1; k > 0; --k) PopulationHistory[k] = PopulationHistory[k - 1];
    PopulationHistory[0] = CountPopulation();
    ShowNumber(controls.EditPopulation, PopulationHistory[0]);
    ShowNumber(controls.EditIterations, IterationCount);
    ShowNumber(controls.EditDeltaPop, PopulationHistory[0] - PopulationHistory[1]);
    const int repeatTicks = PlotPopulation(PlotMode, IterationCount, PopulationHistory);
    // Only the population plot returns ticks, so the phase plots never slow the run.
    if (repeatTicks == MostRepeatTicks) controls.TrackBar1->SetPosition(RepeatSpeed);
}

void RunLoop() {
    PlotMode = Controls().RadioGroupShow->ItemIndex();
    DrawPlotAxes(PlotMode);
    // Comes after PlotMode is set, so a Run refused here still switches the plot of the loop
    // already running.
    if (runDepth >= MaxRunDepth) return;
    RunDepthGuard depth;
    // Closing the window ends the program, so it ends every run too.
    while (!StopRequested && !Application->Terminated()) {
        StepGeneration();
        Application->ProcessMessages();
    }
}
