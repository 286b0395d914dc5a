#pragma once

#include <functional>
#include <string>

// Where the command line's answers go: standard output and standard error for a program started
// from a terminal, a message box for a Windows program, which has no console.
struct ProgramOutput {
    // Help and the version, asked for.
    std::function<void(const std::string&)> Inform;
    // A command line that cannot be followed.
    std::function<void(const std::string&)> Complain;
    // A copy of the error box's text for the command line's file that cannot be loaded, for a
    // terminal or a script to see; nothing where the box is all there is.
    std::function<void(const std::string&)> Echo;
};

ProgramOutput StandardStreams();
