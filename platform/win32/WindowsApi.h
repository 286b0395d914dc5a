#pragma once

// The Windows API for this backend's sources. The system header defines macros named like members
// and functions of the shared classes (DrawText, TextOut, RGB); they go, so that both can be used
// in one source. The backend calls the wide-character functions by their full names.
#include <windows.h>

#undef DrawText
#undef TextOut
#undef RGB
