#pragma once

#include <string>
#include <vector>

#include "ui/ProgramOutput.h"

// The whole program. The arguments are the command line's after the program's name, in UTF-8
// (ui/CommandLine.h). Help and the version go to the output's Inform and end the program with 0;
// a command line that cannot be followed goes to Complain with the usage and ends it with 2; in
// both cases no window opens. Otherwise it starts the application, builds the main window Form1,
// which loads the command line's file, and handles messages until the window is closed. An error
// on the way is shown in one error box, and the program then ends as usual, with 0.
int RunProgram(const std::vector<std::string>& arguments = {}, const ProgramOutput& output = StandardStreams());
