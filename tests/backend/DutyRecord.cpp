/*
 * Keeps one shared record of the running case and reports it through a listener of the test
 * framework. The record is cleared as a case starts, filled in by CaseOf and BackendUsed while it
 * runs, and read as it ends.
 */
#include "tests/backend/DutyRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct Running {
    std::optional<Duty> Declared;
    bool BackendUsed = false;
};

Running& Current() {
    static Running running;
    return running;
}

class DutyListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Current() = {}; }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const Running& running = Current();
        const bool counted = running.Declared && running.BackendUsed && !info.result()->Skipped();
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        const std::string line = name + " " + (running.Declared ? std::string(NameOf(*running.Declared)) : "-") +
                                 (counted ? " counted" : " not-counted") + " OF " +
                                 std::to_string(::testing::UnitTest::GetInstance()->total_test_count());
        std::printf("[ DUTY     ] %s\n", line.c_str());
        std::fflush(stdout);
        if (const char* folder = std::getenv("LIFE_SUITE_RECORD"); folder != nullptr && *folder != '\0') {
            std::string file = name;
            // A parameterized case has slashes in its name, which would be taken for folders:
            // Presses/PressCase becomes Presses_PressCase in the file's name, while the line
            // inside keeps the slash.
            for (char& c : file)
                if (c == '/') c = '_';
            std::ofstream(std::string(folder) + "/" + file) << line << '\n';
        }
    }
};

// Listening from the start, before any case runs.
const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DutyListener);
    // The value itself means nothing; initializing the constant is what appends the listener,
    // which the framework then owns.
    return true;
}();

}  // namespace

void DutyRecord::CaseOf(Duty duty) { Current().Declared = duty; }

void DutyRecord::BackendUsed() { Current().BackendUsed = true; }
