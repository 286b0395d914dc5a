#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tests/backend/Duty.h"

// The checklist a backend's main header opens with: one comment line a duty, "// [x] Name ..."
// for a duty the suite drives, "[ ]" for one left at the default, "[-]" for one done but not
// driven (its reason among the known gaps).
class Checklist {
public:
    explicit Checklist(std::string_view header);

    // The status of each duty named, by name; a mark that is none of the three is kept as '?'.
    const std::map<std::string, char>& Marks() const { return marks_; }
    static char MarkOf(DutyStatus status);

private:
    std::map<std::string, char> marks_;
};
