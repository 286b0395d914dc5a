/*
 * Hands over to RunFaultProgram and returns its result as the exit code.
 */
#include "tests/e2e/fault/FaultProgram.h"

int main() { return RunFaultProgram(); }
