/*
 * Keeps one copy of the control pointers, null until they are attached.
 */
#include "control/SimulationControls.h"

namespace {
SimulationControls attached;
}

void AttachControls(const SimulationControls& controls) { attached = controls; }

const SimulationControls& Controls() { return attached; }
