#include "platform/win32/WindowsApi.h"

#include "tests/e2e/fault/FaultProgram.h"

// The entry on Windows, doing what main does on the other systems.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunFaultProgram(); }
