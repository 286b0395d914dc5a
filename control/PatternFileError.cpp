/*
 * Hands the message to std::runtime_error, whose what() returns it.
 */
#include "control/PatternFileError.h"

PatternFileError::PatternFileError(const std::string& problem) : std::runtime_error(problem) {}
