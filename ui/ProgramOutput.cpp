/*
 * Answers that were asked for go to stdout, complaints and echoes to stderr, each flushed at once.
 */
#include "ui/ProgramOutput.h"

#include <cstdio>

namespace {
void PrintLine(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    // An empty text still prints a newline.
    if (!text.ends_with('\n')) std::fputc('\n', stream);
    std::fflush(stream);
}
}  // namespace

ProgramOutput StandardStreams() {
    return {
        .Inform = [](const std::string& text) { PrintLine(stdout, text); },
        .Complain = [](const std::string& text) { PrintLine(stderr, text); },
        .Echo = [](const std::string& text) { PrintLine(stderr, text); },
    };
}
