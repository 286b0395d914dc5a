#pragma once

// The whole program: starts the application, builds the main window Form1 and handles messages
// until the window is closed. An error on the way is shown in one error box, and the program then
// ends as usual: the result, its exit code, is always 0.
int RunProgram();
