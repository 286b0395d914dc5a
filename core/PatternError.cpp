#include "core/PatternError.h"

namespace {
// Every message is a sentence with its full stop, however the problem was put.
std::string Sentence(std::string text) {
    if (!text.ends_with('.')) text += '.';
    return text;
}
}  // namespace

PatternError::PatternError(const std::string& problem) : std::runtime_error(Sentence(problem)) {}

PatternError::PatternError(int line, const std::string& problem)
    : std::runtime_error(Sentence("Line " + std::to_string(line) + ": " + problem)), line_(line) {}
