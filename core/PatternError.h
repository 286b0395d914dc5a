#pragma once

#include <stdexcept>
#include <string>

// Text that is not a pattern this program can load. The message names the problem and, when it
// lies on one line, starts with that line's number.
class PatternError : public std::runtime_error {
public:
    explicit PatternError(const std::string& problem);
    PatternError(int line, const std::string& problem);

    // 1 for the first line; 0 when the problem is not on one line.
    int line() const { return line_; }

private:
    int line_ = 0;
};
