#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program's arguments (those after its name) ask for: the options -h or --help and
// --version, then at most one pattern file; "--" ends the options, so a file may start with '-'.
struct CommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    std::optional<std::string> file;
    // For Misuse, the message that goes before the usage.
    std::string problem;
};

// The arguments are taken in order, and the first that decides wins: help, the version, or a
// misuse (an unknown option, a second file).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
