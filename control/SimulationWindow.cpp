/*
 * Keeps one copy of the attached window value and returns it by reference.
 */
#include "SimulationWindow.h"

namespace {
SimulationWindow attached;
}

void AttachWindow(const SimulationWindow& window) { attached = window; }

const SimulationWindow& Window() { return attached; }
