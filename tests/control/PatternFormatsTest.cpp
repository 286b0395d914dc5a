/*
 * Loads fixture files through the ways a pattern reaches the program and checks the world or the
 * error that results. Accepted files go through the open dialog, a drop, the command line and,
 * when they are not compressed, a paste, one after another in the same test. Refused files go
 * through the command line only, where the error box and the text for the terminal must agree. The
 * command line needs a window of its own, so those steps destroy the fixture's window and open
 * another with its timer running.
 */
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/CompressedText.h"
#include "core/LifeRule.h"
#include "tests/control/ProgramFixture.h"

namespace {

std::string FixturePath(const std::string& name) { return std::string(LIFE_PATTERN_FIXTURES) + "/" + name; }

std::string Fixture(const std::string& name) {
    // Binary mode keeps compressed bytes and line ends as they are on disk. A missing file fails
    // the test but still returns an empty string, so the caller runs on.
    std::ifstream in(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The glider in the middle of the world, as each format without a corner places it.
const std::string CentredGlider = "bo$2bo$3o!";
// The first line fixes the top left corner at column 10, row 20, so this glider must not be
// centred.
const std::string GliderAt10And20 = "#P 10 20\nbo$2bo$3o!";

// A pattern file made for the tests, loaded every way a file comes in, and every way text comes
// in when it is text: each gives the same world.
struct FormatCase {
    const char* name;
    const char* file;
    std::string world;  // pattern text of the world it gives
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class PatternFormatsTest : public ProgramTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    // Failure messages show the number: 0 is open, 1 drop, 2 command line, 3 paste.
    enum class Way { Open, Drop, CommandLine, Paste };

    // The paste takes the current case's fixture itself and ignores the path; the other ways hand
    // the path to the program.
    void Load(Way way, const std::string& path) {
        switch (way) {
            case Way::Open:
                // The answer must be waiting before the command is raised, because the command is
                // what asks for it.
                Platform().OpenAnswers = {path};
                Command(FormCommand::Open);
                break;
            case Way::Drop:
                Form1->FilesDropped({path});
                // A dropped file is loaded from the message queue, so without this the world would
                // still be empty.
                HandleMessages();
                break;
            case Way::CommandLine:
                // The arguments must be set before the new window opens, and the handler before
                // PassTime fires the start-up timer. OpenWindow also empties errors.
                Application->DestroyForms();
                Application->Arguments = {path};
                OpenWindow(true);
                Form1->OnStartupFileFailed = [this](const std::string& text) { echoed.push_back(text); };
                PassTime(1000);
                break;
            case Way::Paste:
                Platform().Clipboard = Fixture(GetParam().file);
                Paste();
                break;
        }
    }

    // Collected over all the ways of a case; it must stay empty, since these files are all
    // accepted.
    std::vector<std::string> echoed;
};

TEST_P(PatternFormatsTest, EveryWayInGivesTheSameWorld) {
    const std::string path = FixturePath(GetParam().file);
    std::vector<Way> ways = {Way::Open, Way::Drop, Way::CommandLine};
    // Compressed data is not text for a clipboard, so those fixtures are tried three ways and the
    // others four.
    if (!IsGzip(Fixture(GetParam().file))) ways.push_back(Way::Paste);
    for (const Way way : ways) {
        // Empties the world first, so a way that loads nothing cannot pass on the world the way
        // before it left.
        Form1->ButtonResetDead->Click();
        Load(way, path);
        EXPECT_EQ(World, WorldOf(GetParam().world)) << "way " << static_cast<int>(way);
        EXPECT_EQ(errors, std::vector<std::string>{}) << "way " << static_cast<int>(way);
        // Otherwise one way's error would be reported again for each way after it.
        errors.clear();
    }
    EXPECT_EQ(echoed, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PatternFormatsTest,
                         ::testing::Values(FormatCase{"RleOnThisTorus", "glider.rle", GliderAt10And20},
                                           FormatCase{"RleWithoutAHeader", "glider-headerless.rle", CentredGlider},
                                           FormatCase{"PlainText", "glider.cells", CentredGlider},
                                           FormatCase{"Life105", "glider-105.lif", CentredGlider},
                                           FormatCase{"Life106", "glider-106.lif", CentredGlider},
                                           FormatCase{"RleCompressed", "glider.rle.gz", GliderAt10And20},
                                           FormatCase{"PlainTextCompressed", "glider.cells.gz", CentredGlider},
                                           FormatCase{"Life105Compressed", "glider-105.lif.gz", CentredGlider},
                                           FormatCase{"CompressedUnderAnyName", "glider-compressed.txt",
                                                      CentredGlider}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file refused: its error box, and on the command line the same text for the terminal.
struct RefusedCase {
    const char* name;
    const char* file;
    std::string message;  // the whole of the error box's text
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedFileTest : public ProgramTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, TheCommandLinesFileShowsItsErrorBoxAndTheSameTextForTheTerminal) {
    // SetUp has already opened a window without arguments; it has to go before the one that finds
    // the file is made.
    Application->DestroyForms();
    Application->Arguments = {FixturePath(GetParam().file)};
    OpenWindow(true);
    std::vector<std::string> echoed;
    Form1->OnStartupFileFailed = [&](const std::string& text) { echoed.push_back(text); };
    PassTime(1000);
    // Comparing with a list of one also rules out a second error box.
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(echoed, std::vector<std::string>{GetParam().message});
    EXPECT_GT(CountPopulation(), 0) << "the start-up's random reset follows";
}

// The messages are compared whole, starting with the file's name without its folder. The sentences
// about compression are also expected in CompressedTextTest.cpp, so new wording has to be changed
// in both.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"ASmallerTorus", "glider-small-torus.rle",
                    "glider-small-torus.rle is not a pattern that can be loaded.\nLine 1: the rule 'B3/S23:T50,50' is "
                    "made for a 50 x 50 torus; this world is 100 x 100."},
        RefusedCase{"AGzipBomb", "bomb.rle.gz",
                    "bomb.rle.gz cannot be loaded.\nThe compressed pattern is larger than 1 MiB uncompressed, far "
                    "larger than any pattern that fits."},
        RefusedCase{"CompressedAndCutShort", "glider-cut.rle.gz",
                    "glider-cut.rle.gz cannot be loaded.\nThe compressed pattern is cut short."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
