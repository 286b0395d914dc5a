#pragma once

// Blocks the program for the given number of milliseconds; the backend decides how (a browser
// page, for one, must not freeze while it waits).
void Sleep(unsigned milliseconds);
