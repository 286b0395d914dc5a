#pragma once

#include <stdexcept>
#include <string>

// The error that the application's error box shows with its message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};
