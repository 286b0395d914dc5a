/*
 * Runs RunProgram once for each row of a table and compares the exit status, the text sent to each
 * output and, for rows that run, the arguments left in Application. RefusingBackend throws for
 * each native control, so a row that gets as far as its window is known by the error box it leaves
 * behind. The backend and Application outlive a single row, so SetUp resets both before each one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/MessageTexts.h"
#include "platform/TApplication.h"
#include "tests/ui/RefusingBackend.h"
#include "ui/RunProgram.h"
#include "ui/Unit1.h"

namespace {

const std::string Usage = MessageTexts::Usage("game-of-life");

// A command line, what it prints where and its exit status. A window is asked for only when the
// program runs; the backend refuses it, which shows as one error box.
struct CommandLineCase {
    const char* name;
    // The words after the program's name, which is not among them: a bare start is an empty list.
    std::vector<std::string> arguments;
    // 0 for help, version and a run, 2 for a command line that is refused.
    int status;
    std::string informed;
    std::string complained;
    std::vector<std::string> file;  // the file the window is handed, when the program runs
    // Rows that only print leave out file and runs, which aggregate initialization then makes
    // empty and false.
    bool runs;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {
protected:
    void SetUp() override {
        // The boxes pile up in the one backend, so those of an earlier row would spoil the count.
        RefusingBackend::Instance().ForgetErrorBoxes();
        // The lambda must capture nothing, since RefuseWith takes a plain function pointer.
        RefusingBackend::Instance().RefuseWith([] { throw Exception("no window here"); });
        // No row expects this value, so a row with an empty file list passes only if the run
        // really replaced the arguments.
        Application->Arguments = {"left from before"};
    }
};

TEST_P(CommandLineTest, PrintsWhereItShouldEndsWithItsStatusAndOpensAWindowOnlyToRun) {
    const CommandLineCase& c = GetParam();
    std::string informed;
    std::string complained;
    // Echo shares a string with Complain but adds a prefix that no row expects, so an echoed text
    // fails the row.
    const ProgramOutput output{.Inform = [&](const std::string& text) { informed += text; },
                               .Complain = [&](const std::string& text) { complained += text; },
                               .Echo = [&](const std::string& text) { complained += "echo: " + text; }};
    EXPECT_EQ(RunProgram(c.arguments, output), c.status);
    EXPECT_EQ(informed, c.informed);
    EXPECT_EQ(complained, c.complained);
    EXPECT_EQ(RefusingBackend::Instance().ErrorBoxes().size(), c.runs ? 1u : 0u) << "a window was asked for";
    if (c.runs) EXPECT_EQ(Application->Arguments, c.file);
}

// It ends in one newline; the rows add a second, which puts a blank line before the usage text.
const std::string Unknown = "game-of-life: unknown option '--frobnicate'. Run 'game-of-life --help' for the options.\n";

// The first deciding argument wins: --version before --help prints the version, and an unknown
// option before -h still ends with 2. After -- each word is a file, even --help. The names become
// test names, so they must be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, 0, "", "", {}, true},
        CommandLineCase{"AFile", {"glider.rle"}, 0, "", "", {"glider.rle"}, true},
        CommandLineCase{"ShortHelp", {"-h"}, 0, Usage, ""}, CommandLineCase{"LongHelp", {"--help"}, 0, Usage, ""},
        CommandLineCase{"HelpAfterAFile", {"glider.rle", "--help"}, 0, Usage, ""},
        CommandLineCase{"Version", {"--version"}, 0, "Game of Life 1.0.0\n", ""},
        CommandLineCase{"TheFirstOfVersionAndHelp", {"--version", "--help"}, 0, "Game of Life 1.0.0\n", ""},
        CommandLineCase{"UnknownOption", {"--frobnicate"}, 2, "", Unknown + "\n" + Usage},
        CommandLineCase{"UnknownOptionBeforeHelp", {"--frobnicate", "-h"}, 2, "", Unknown + "\n" + Usage},
        CommandLineCase{"UnknownShortOption",
                        {"-x"},
                        2,
                        "",
                        "game-of-life: unknown option '-x'. Run 'game-of-life --help' for the options.\n\n" + Usage},
        CommandLineCase{"SecondFile",
                        {"a.rle", "b.rle"},
                        2,
                        "",
                        "game-of-life: one pattern file at most; 'b.rle' is a second one. Give one file.\n\n" + Usage},
        CommandLineCase{"SecondFileAfterTheEndOfOptions",
                        {"--", "a.rle", "--help"},
                        2,
                        "",
                        "game-of-life: one pattern file at most; '--help' is a second one. Give one file.\n\n" + Usage},
        CommandLineCase{"AFileNamedLikeAnOptionAfterTheEnd", {"--", "--help"}, 0, "", "", {"--help"}, true},
        CommandLineCase{"TheEndOfOptionsAlone", {"--"}, 0, "", "", {}, true},
        CommandLineCase{"ADashIsAFile", {"-"}, 0, "", "", {"-"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
