#pragma once

// Runs the fault window until it closes; the exit code.
int RunFaultProgram();
