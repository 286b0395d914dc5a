#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/FormCommand.h"

// A command as the form's OnCommand handler got it, for tests to list and compare.
struct RaisedCommand {
    FormCommand Command;
    std::optional<std::string> Pasted;
    bool operator==(const RaisedCommand&) const = default;
};

inline void PrintTo(const RaisedCommand& raised, std::ostream* out) {
    *out << "command " << static_cast<int>(raised.Command) << (raised.Pasted ? " pasting " + *raised.Pasted : "");
}
