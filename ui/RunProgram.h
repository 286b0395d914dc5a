#pragma once

#include <string>
#include <vector>

// The whole program: starts the application, builds the main window Form1 and handles messages
// until the window is closed. An error on the way is shown in one error box, and the program then
// ends as usual: the result, its exit code, is always 0. The arguments are the command line's after
// the program's name, in UTF-8: a pattern file to start with.
int RunProgram(const std::vector<std::string>& arguments = {});
