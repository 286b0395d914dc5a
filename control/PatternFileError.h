#pragma once

#include <stdexcept>
#include <string>

// A pattern file that cannot be read or written, whatever text it holds. The message names the
// problem for the user; text that is read but is not a pattern is a PatternError instead.
class PatternFileError : public std::runtime_error {
public:
    explicit PatternFileError(const std::string& problem);
};
