/*
 * Covers what passes between the backend and the world of files: drops on the window, the open and
 * save dialogs, a saved file handed on, and the error box. Drops are collected by a form handler
 * and waited for, while dialogs and the error box hold up their caller, so the driver has to be
 * given the answer, or the call itself, beforehand. Cases that need real files work in a temporary
 * folder of their own, removed afterwards.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/backend/BackendCase.h"

namespace fs = std::filesystem;

namespace {

class PatternCase : public BackendCase {
protected:
    void SetUp() override {
        BackendCase::SetUp();
        Form().OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { drops.push_back(files); };
    }

    // One entry for each call of the handler, so files arriving together can be told from files
    // arriving one by one.
    std::vector<std::vector<std::string>> drops;
};

// u8string gives char8_t characters, which do not convert to std::string by themselves, so they
// are copied one by one.
std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

TEST_F(PatternCase, AFileDroppedOnTheWindowReachesTheFormOnceTheDropIsOver) {
    LIFE_UNLESS_DRIVEN(Duty::FilesDropped);
    Driver().DropFiles({"a b.rle"});
    // Checked before any message is handled here: the form must not be called from within the drop
    // itself.
    EXPECT_TRUE(drops.empty()) << "handled inside the drop";
    EXPECT_TRUE(HandleMessagesUntil([this] { return !drops.empty(); }));
    // DropFolder is put directly before the name, so it has to end in its own separator. The space
    // in the name checks that the path arrives in one piece.
    const std::vector<std::string> path{Driver().DropFolder() + "a b.rle"};
    EXPECT_EQ(drops, std::vector<std::vector<std::string>>{path});
}

TEST_F(PatternCase, FilesDroppedTogetherReachTheFormTogetherInTheirOrder) {
    LIFE_UNLESS_DRIVEN(Duty::FilesDropped);
    if (Driver().TakesOneFileADrop()) GTEST_SKIP() << "this backend takes only the first file of a drop";
    // The names are not in alphabetical order, so a backend that sorted them would fail.
    Driver().DropFiles({"c.cells", "a b.rle"});
    EXPECT_TRUE(HandleMessagesUntil([this] { return !drops.empty(); }));
    const std::string folder = Driver().DropFolder();
    const std::vector<std::string> paths{folder + "c.cells", folder + "a b.rle"};
    EXPECT_EQ(drops, std::vector<std::vector<std::string>>{paths});
}

TEST_F(PatternCase, TextDroppedIsNoFileAndReachesNothing) {
    LIFE_UNLESS_DRIVEN(Duty::TextDrops);
    EXPECT_FALSE(Driver().DropText("x = 1, y = 1\no!"));
    // Something that must not happen cannot be waited for. The empty task and two rounds of
    // messages give a delivery that was put off the chance to turn up.
    Platform().Post([] {});
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_TRUE(drops.empty());
}

class DialogCase : public BackendCase {
protected:
    void SetUp() override {
        BackendCase::SetUp();
        // Programs of other builds may run the same case at the same time.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("backend-suite-" + std::to_string(now));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a file still
        // held open does not keep the base class from its own tear-down.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        BackendCase::TearDown();
    }
    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
};

TEST_F(DialogCase, TheOpenDialogGivesTheChosenFileOrNothing) {
    LIFE_UNLESS_DRIVEN(Duty::FileDialogs);
    // A backend at the default has no dialog to answer: the call must return nothing, and no
    // answer is prepared.
    if (Status(Duty::FileDialogs) == DutyStatus::AtDefault) {
        EXPECT_EQ(Platform().OpenFileName(), std::nullopt);
        return;
    }
    const std::string existing = Utf8Of(Folder() / "glider.rle");
    std::ofstream(Folder() / "glider.rle") << "x = 1, y = 1\no!\n";
    // The answer is set before the call, since OpenFileName does not return until the dialog is
    // closed.
    Driver().AnswerNextDialog(existing);
    EXPECT_EQ(Platform().OpenFileName(), existing);
    // An answer of nullopt stands for the user cancelling.
    Driver().AnswerNextDialog(std::nullopt);
    EXPECT_EQ(Platform().OpenFileName(), std::nullopt);
}

TEST_F(DialogCase, TheSaveDialogGivesTheChosenPathOrNothing) {
    LIFE_UNLESS_DRIVEN(Duty::FileDialogs);
    if (Status(Duty::FileDialogs) == DutyStatus::AtDefault) {
        EXPECT_EQ(Platform().SaveFileName("pattern.rle"), std::nullopt);
        return;
    }
    // The file does not exist, unlike the one opened above: a save may name a new path. The answer
    // also differs from the suggested pattern.rle, so returning the suggestion would fail.
    const std::string fresh = Utf8Of(Folder() / "new.cells");
    Driver().AnswerNextDialog(fresh);
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), fresh);
    Driver().AnswerNextDialog(std::nullopt);
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), std::nullopt);
}

TEST_F(DialogCase, ASavedFileGoesOnWhereTheBackendTakesItOrStays) {
    LIFE_UNLESS_DRIVEN(Duty::FileSaved);
    const fs::path saved = Folder() / "saved.rle";
    std::ofstream(saved) << "x = 1, y = 1\no!\n";
    Platform().FileSaved(Utf8Of(saved));
    if (Status(Duty::FileSaved) == DutyStatus::AtDefault) {
        EXPECT_TRUE(fs::exists(saved)) << "the default does nothing";
        return;
    }
    // Only the file's name is offered, without its folder.
    EXPECT_EQ(Driver().LastOffered(), "saved.rle");
    EXPECT_FALSE(fs::exists(saved)) << "the file went on";
}

using ErrorBoxCase = BackendCase;

TEST_F(ErrorBoxCase, ShowsTheTitleAndMessageWithTheErrorIconUntilTheUserClosesIt) {
    LIFE_UNLESS_DRIVEN(Duty::ErrorBox);
    bool returned = false;
    const BackendDriver::ShownError shown = Driver().AnswerErrorBox([&] {
        Platform().ShowError("Life test", "Grid too small");
        // Set after ShowError, so it becomes true only if the box closed and control came back to
        // the caller.
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(shown.Title, "Life test");
    EXPECT_EQ(shown.Message, "Grid too small");
    EXPECT_TRUE(shown.ErrorIcon);
}

}  // namespace
