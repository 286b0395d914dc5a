/*
 * Checks the commands that move patterns between the world and the clipboard, a link or a file,
 * including what happens when they fail. Most tests follow one scheme: keep a copy of World, raise
 * the command, then compare World and the collected errors with what is expected. Answers for the
 * file dialogs are queued on the test platform before the command that uses them. Round trips
 * empty the world in between, so the cells can only come back from the text.
 */
#include <string>
#include <vector>

#include "control/Controller.h"
#include "core/LifeRule.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"
#include "tests/control/ProgramFixture.h"

namespace {

// The two samples differ in pattern and in format, so a test can tell which of them was loaded.
const std::string Blinker = "x = 3, y = 1\n3o!\n";
const std::string GliderCells = "!Name: Glider\n.O.\n..O\nOOO\n";

using PatternTransferTest = ProgramTest;

// A world of a few cells on both sides of the edges, as RLE must give back in place.
void SetWrappingWorld() {
    // Four of the five cells lie around the corner where column 99 meets 0 and row 99 meets 0, the
    // fifth in the middle at 50, 50. SaveTest counts on there being five.
    for (auto& column : World) column.fill(0);
    for (auto [x, y] : {std::pair{99, 0}, {0, 0}, {99, 99}, {0, 98}, {50, 50}}) World[x][y] = 1;
}

TEST_F(PatternTransferTest, CopyGivesTheWorldAsRleThatPastesBackCellForCell) {
    SetWrappingWorld();
    const WorldGrid drawn = World;
    Command(FormCommand::Copy);
    ASSERT_TRUE(Platform().Clipboard.has_value());
    const std::string& text = *Platform().Clipboard;
    // A backward search from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(text.rfind("#N " + Application->Title + "\n", 0), 0u) << text;
    // Without the corner line the pattern would be centred and could not come back cell for cell.
    EXPECT_NE(text.find("#P "), std::string::npos) << text;

    Form1->ButtonResetDead->Click();
    Paste();
    EXPECT_EQ(World, drawn);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternTransferTest, CopyLinkPutsTheWorldsRleOnTheClipboardAsALinkAndLeavesTheTextAlone) {
    SetWrappingWorld();
    const WorldGrid drawn = World;
    // A known text on the clipboard shows afterwards whether the link command wrote over it.
    Platform().Clipboard = Blinker;
    Command(FormCommand::CopyLink);
    ASSERT_TRUE(Platform().Link.has_value());
    EXPECT_EQ(*Platform().Clipboard, Blinker);
    Form1->ButtonResetDead->Click();
    // The link is handed over as the paste's own text, since the clipboard still holds the
    // blinker.
    Form1->CommandRaised(FormCommand::Paste, Platform().Link);
    EXPECT_EQ(World, drawn);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternTransferTest, APasteLoadsTheTextItCarriesNotTheClipboards) {
    Platform().Clipboard = GliderCells;
    Form1->CommandRaised(FormCommand::Paste, Blinker);
    EXPECT_EQ(World, WorldOf(Blinker));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternTransferTest, ACommandThePeerCouldNotCarryOutShowsWhyAndChangesNothing) {
    const WorldGrid before = World;
    Form1->CommandFailed("The clipboard is in use by another program. Try again.");
    EXPECT_EQ(errors, std::vector<std::string>{"The clipboard is in use by another program. Try again."});
    EXPECT_EQ(World, before);
}

TEST_F(PatternTransferTest, AClipboardWithoutTextIsAnErrorThatChangesNothing) {
    const WorldGrid before = World;
    // OpenWindow has emptied the test clipboard, so this paste carries no text.
    Paste();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no text"), std::string::npos) << errors[0];
    EXPECT_EQ(World, before);
}

TEST_F(PatternTransferTest, OpenLoadsTheChosenFileAndACancelledDialogDoesNothing) {
    // The answers are used in order: the first command gets the file, the second gets no name,
    // which stands for a cancelled dialog.
    Platform().OpenAnswers = {WriteFile("glider.cells", GliderCells), std::nullopt};
    Command(FormCommand::Open);
    EXPECT_EQ(World, WorldOf(GliderCells));
    // Makes the world differ from the file's, so loading the glider a second time would show.
    ToggleCell(0, 0);
    const WorldGrid toggled = World;
    Command(FormCommand::Open);
    EXPECT_EQ(World, toggled);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternTransferTest, ADroppedFileLoadsOnceTheDropIsOver) {
    Form1->FilesDropped({WriteFile("blinker.rle", Blinker)});
    // Only the message handled below loads the file; at this point the drop has merely been noted.
    EXPECT_NE(World, WorldOf(Blinker)) << "loaded inside the drop";
    HandleMessages();
    EXPECT_EQ(World, WorldOf(Blinker));
    EXPECT_EQ(SavedWorld, World);
}

TEST_F(PatternTransferTest, AFileThatCannotBeReadIsNamedInTheError) {
    // PathIn only builds the name and creates nothing, so the read has to fail.
    Platform().OpenAnswers = {PathIn("missing.rle")};
    const WorldGrid before = World;
    Command(FormCommand::Open);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("missing.rle cannot be loaded.\nThe file cannot be read", 0), 0u) << errors[0];
    EXPECT_EQ(World, before);
}

// Saving: the format follows the name, the file is complete and nothing else is left beside it.
struct SaveCase {
    const char* name;
    std::string file;
    std::string nameComment;  // the comment that starts the file, before the program's name
};

class SaveTest : public ProgramTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, SaveWritesTheWorldInTheFormatOfTheName) {
    SetWrappingWorld();
    const WorldGrid drawn = World;
    // The old file is over 4000 bytes long; a save that wrote over it without cutting it would
    // leave dots after the pattern.
    const std::string path =
        WriteFile(GetParam().file, "an older file, longer than the pattern will be " + std::string(4000, '.'));
    Platform().SaveAnswers = {path};
    Command(FormCommand::Save);

    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Platform().SaveSuggestions, std::vector<std::string>{"pattern.rle"});
    EXPECT_EQ(Platform().SavedFiles, std::vector<std::string>{path});
    // A temporary file left behind would appear in this list beside the target.
    EXPECT_EQ(Files(), std::vector<std::string>{GetParam().file});
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.substr(0, text.find('\n')), GetParam().nameComment + Application->Title);
    const Pattern pattern = ReadPattern(text);
    EXPECT_EQ(pattern.cells.size(), 5u);
    // A format without a corner cannot say where its cells were, so there only the count of five
    // is checked.
    if (pattern.corner) {
        EXPECT_EQ(PatternWorld(pattern), drawn);
    }
}

// An unknown ending such as .txt gives RLE, and .CELLS in capitals still gives plain text, so the
// ending's case does not matter.
INSTANTIATE_TEST_SUITE_P(Formats, SaveTest,
                         ::testing::Values(SaveCase{"Rle", "world.rle", "#N "},
                                           SaveCase{"AnyOtherName", "world.txt", "#N "},
                                           SaveCase{"PlainText", "world.CELLS", "!Name: "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTransferTest, AFailedSaveReportsItAndLeavesNothingHalfWritten) {
    // A folder that already has the wanted name makes the second save fail, unlike the first,
    // whose parent folder does not exist.
    const std::string folder = PathIn("taken.rle");
    std::filesystem::create_directory(folder);
    Platform().SaveAnswers = {PathIn("no-such-folder/world.rle"), folder, std::nullopt};
    Command(FormCommand::Save);
    Command(FormCommand::Save);
    Command(FormCommand::Save);  // cancelled

    // Three saves but two errors: cancelling is not a failure.
    ASSERT_EQ(errors.size(), 2u);
    // The whole path, so that the folder that is not there shows.
    EXPECT_EQ(errors[0].rfind("The world cannot be saved as " + PathIn("no-such-folder/world.rle") + ".\n", 0), 0u)
        << errors[0];
    EXPECT_EQ(errors[1].rfind("The world cannot be saved as " + folder + ".\n", 0), 0u) << errors[1];
    EXPECT_TRUE(errors[1].ends_with("\nChoose another folder or name.")) << errors[1];
    // The folder must survive the failed save, and it must have gained no file inside or beside
    // it.
    EXPECT_EQ(Files(), std::vector<std::string>{"taken.rle"});
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(Platform().SavedFiles, std::vector<std::string>{});
}

}  // namespace
