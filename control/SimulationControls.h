#pragma once

#include <array>

class TForm;
class TPaintBox;
class TTrackBar;
class TRadioGroup;
class TEdit;
class TLabel;
class TTimer;

// The controls of the main window that the simulation reads and writes. The window attaches
// them once, when it is built; none of the pointers owns its control.
struct SimulationControls {
    TForm* Form = nullptr;
    TPaintBox* PaintBoxPopTime = nullptr;
    TPaintBox* PaintBoxPhasePopPop = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TRadioGroup* RadioGroupShow = nullptr;
    TEdit* EditIterations = nullptr;
    TEdit* EditPopulation = nullptr;
    TEdit* EditDeltaPop = nullptr;
    std::array<TLabel*, 6> Legend{};  // "2x" to "6x", then "Population Repeats"
    TTimer* Timer1 = nullptr;         // the start-up timer, whose random reset a load cancels
};

void AttachControls(const SimulationControls& controls);
const SimulationControls& Controls();
