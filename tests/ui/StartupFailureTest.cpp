/*
 * Starts the whole program on a backend that refuses native controls and checks how it ends: exit
 * code 0, no main window and exactly one error box. Each case sets its refusal before RunProgram,
 * since the exception has to come up while the program builds its window.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/Exception.h"
#include "platform/TApplication.h"
#include "tests/ui/RefusingBackend.h"
#include "ui/ProgramTitle.h"
#include "ui/RunProgram.h"
#include "ui/Unit1.h"

namespace {

struct Refusal {
    const char* name;
    // A plain function pointer, so the lambdas in the cases below can capture nothing.
    void (*refuse)();     // throws what the window system reports
    const char* boxText;  // what the error box says
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class StartupFailureTest : public ::testing::TestWithParam<Refusal> {
protected:
    // Boxes recorded for an earlier case would otherwise add to the single one the test expects.
    void SetUp() override { RefusingBackend::Instance().ForgetErrorBoxes(); }
};

}  // namespace

TEST_P(StartupFailureTest, ShowsOneErrorBoxLeavesNoMainWindowAndEndsWithExitCodeZero) {
    const Refusal refusal = GetParam();
    RefusingBackend& backend = RefusingBackend::Instance();
    backend.RefuseWith(refusal.refuse);
    const int exitCode = RunProgram();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Form1, nullptr) << "Form1 points at a window that was never built";
    EXPECT_EQ(Application->MainForm(), nullptr);
    // An assertion, because the next lines read the first box and must not run when there is none.
    ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes()[0].Title, ProgramTitle);
    EXPECT_EQ(backend.ErrorBoxes()[0].Message, refusal.boxText);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StartupFailureTest,
    ::testing::Values(Refusal{"AnError", [] { throw Exception("Cannot open the display"); }, "Cannot open the display"},
                      Refusal{"AStandardError", [] { throw std::runtime_error("out of handles"); }, ""},
                      Refusal{"SomethingElse", [] { throw 7; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });
