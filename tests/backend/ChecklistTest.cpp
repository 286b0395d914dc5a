/*
 * Holds the backend header's checklist and its driver to each other, and checks the checklist
 * reader on a small text of its own. The comparison runs both ways, since either side may name a
 * duty that the other lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/backend/BackendCase.h"
#include "tests/backend/Checklist.h"

// The backend's main header, as the build found it (tests/backend/BackendSuite.cmake).
extern const char* const BackendHeaderText;

namespace {

using ChecklistCase = BackendCase;

// The backend's header says, duty by duty, what its driver says: the header cannot drift.
TEST_F(ChecklistCase, TheHeadersChecklistAgreesWithTheDriverOnEveryDuty) {
    const Checklist checklist(BackendHeaderText);
    // Stops here on an empty checklist, which would otherwise fail once for each duty.
    ASSERT_FALSE(checklist.Marks().empty()) << "the backend's main header opens with no checklist";
    for (const Duty duty : AllDuties()) {
        const std::string name(NameOf(duty));
        const auto mark = checklist.Marks().find(name);
        if (mark == checklist.Marks().end()) {
            ADD_FAILURE() << "the checklist does not name " << name;
            // There is no mark to compare, but the remaining duties are still checked.
            continue;
        }
        EXPECT_EQ(mark->second, Checklist::MarkOf(Status(duty))) << name;
    }
    // Finds misspelt or outdated names, which the loop over the duties cannot see.
    for (const auto& [name, mark] : checklist.Marks()) {
        bool known = false;
        for (const Duty duty : AllDuties()) known = known || NameOf(duty) == name;
        EXPECT_TRUE(known) << "the checklist names " << name << ", which is no duty of Backend.h";
    }
}

TEST(ChecklistReading, ReadsEachMarkAndTheDutysNameOnly) {
    // The prose line has its bracket after other words, so it gives no entry.
    const Checklist checklist(
        "#pragma once\n// Checklist:\n//  [x] Presses  mouse presses\n//  [ ] FileDialogs (default)\n"
        "//  [-] CloseRequest: no window\n//  [?] Timers\n// Known gaps: [x] in prose is no item\nint x;\n");
    const std::map<std::string, char> expected{
        {"Presses", 'x'}, {"FileDialogs", ' '}, {"CloseRequest", '-'}, {"Timers", '?'}};
    EXPECT_EQ(checklist.Marks(), expected);
}

}  // namespace
