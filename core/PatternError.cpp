/*
 * Builds the whole message up front, putting the line number first when one is given.
 */
#include "core/PatternError.h"

PatternError::PatternError(const std::string& problem) : std::runtime_error(problem) {}

PatternError::PatternError(int line, const std::string& problem)
    : std::runtime_error("Line " + std::to_string(line) + ": " + problem), line_(line) {}
