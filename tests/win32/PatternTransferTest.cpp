#include "platform/win32/WindowsApi.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "control/PatternFile.h"
#include "platform/FormCommand.h"
#include "platform/win32/Win32Clipboard.h"
#include "tests/platform/RaisedCommand.h"
#include "tests/win32/DialogAnswer.h"
#include "tests/win32/Win32Fixture.h"

namespace fs = std::filesystem;

namespace {

using Raised = RaisedCommand;

// The Windows backend's clipboard, the accelerators of the commands, a save dialog's extension and
// the save replacing a file; drops and the file dialogs' answers are the backend suite's
// (tests/backend).
class PatternTransferTest : public Win32Fixture {
protected:
    void SetUp() override {
        Win32Fixture::SetUp();
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>& pasted) {
            raised.push_back({command, pasted});
        };
        folder_ = fs::temp_directory_path() / ("pattern-transfer-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        PressKey(nullptr, 0, {});
        fs::remove_all(folder_);
        Win32Fixture::TearDown();
    }
    static Backend& Platform() { return Application->PlatformBackend(); }
    const fs::path& Folder() const { return folder_; }

    // What another program pastes from the clipboard, or puts there.
    std::wstring OthersPaste() {
        Win32Clipboard open(Window());
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        if (data == nullptr) return L"(no text)";
        std::wstring text(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        return text;
    }
    void OthersCopy(const std::wstring& text) {
        Win32Clipboard open(Window());
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
    }

    // A key pressed on a window with these keys held, as the keyboard delivers it, and handled;
    // a window of null only lets the keys go.
    void PressKey(HWND window, int key, const std::vector<int>& held) {
        BYTE state[256];
        GetKeyboardState(state);
        for (const int modifier : {VK_CONTROL, VK_SHIFT, VK_MENU}) state[modifier] = 0;
        for (const int modifier : held) state[modifier] = 0x80;
        SetKeyboardState(state);
        if (window == nullptr) return;
        PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        // The key, and the character it may have been translated into.
        EXPECT_TRUE(HandleMessagesUntil([] {
            MSG waiting;
            return PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE) == FALSE;
        }));
    }

    std::vector<Raised> raised;

private:
    fs::path folder_;
};

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

TEST_F(PatternTransferTest, TheClipboardCarriesUnicodeTextWithWindowsLineEndsOutAndInWithThePaste) {
    Platform().SetClipboardText("#N Glider \xC3\xBC\nx = 3, y = 3\r\nbo$2bo$3o!\n");
    EXPECT_EQ(OthersPaste(), L"#N Glider \u00FC\r\nx = 3, y = 3\r\nbo$2bo$3o!\r\n");
    const HWND button = WindowOf(*Form().ButtonAct);
    OthersCopy(L"x = 1, y = 1\r\n\u00FC o!");
    PressKey(button, 'V', {VK_CONTROL});
    {
        Win32Clipboard open(Window());
        EmptyClipboard();
    }
    PressKey(button, 'V', {VK_CONTROL});
    const std::vector<Raised> expected = {{FormCommand::Paste, "x = 1, y = 1\r\n\xC3\xBC o!"},
                                          {FormCommand::Paste, std::nullopt}};
    EXPECT_EQ(raised, expected);
}

// The accelerators: the platform's standard keys of each command raise it; others raise nothing.
struct CommandAcceleratorCase {
    const char* Name;
    int Key;
    std::vector<int> Held;
    std::optional<FormCommand> Command;
};

class CommandAcceleratorPatternTest : public PatternTransferTest,
                                      public ::testing::WithParamInterface<CommandAcceleratorCase> {};

TEST_P(CommandAcceleratorPatternTest, TheStandardKeysOfACommandRaiseItOnAButton) {
    PressKey(WindowOf(*Form().ButtonAct), GetParam().Key, GetParam().Held);
    std::vector<FormCommand> commands;
    for (const Raised& r : raised) commands.push_back(r.Command);
    EXPECT_EQ(commands,
              GetParam().Command ? std::vector<FormCommand>{*GetParam().Command} : std::vector<FormCommand>{});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CommandAcceleratorPatternTest,
    ::testing::Values(CommandAcceleratorCase{"CtrlC", 'C', {VK_CONTROL}, FormCommand::Copy},
                      CommandAcceleratorCase{"CtrlInsert", VK_INSERT, {VK_CONTROL}, FormCommand::Copy},
                      CommandAcceleratorCase{"CtrlV", 'V', {VK_CONTROL}, FormCommand::Paste},
                      CommandAcceleratorCase{"ShiftInsert", VK_INSERT, {VK_SHIFT}, FormCommand::Paste},
                      CommandAcceleratorCase{"CtrlO", 'O', {VK_CONTROL}, FormCommand::Open},
                      CommandAcceleratorCase{"CtrlS", 'S', {VK_CONTROL}, FormCommand::Save},
                      CommandAcceleratorCase{"CtrlShiftV", 'V', {VK_CONTROL, VK_SHIFT}, std::nullopt},
                      CommandAcceleratorCase{"VAlone", 'V', {}, std::nullopt},
                      CommandAcceleratorCase{"AltGrC", 'C', {VK_CONTROL, VK_MENU}, std::nullopt},
                      CommandAcceleratorCase{
                          "CtrlShiftCIsNoLinkOnTheDesktop", 'C', {VK_CONTROL, VK_SHIFT}, std::nullopt},
                      CommandAcceleratorCase{"CtrlX", 'X', {VK_CONTROL}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PatternTransferTest, TheFocusedEditBoxKeepsCopyAndPasteAndLeavesTheOtherCommands) {
    const HWND edit = WindowOf(*Form().EditInGroup);
    PressKey(Window(), 'S', {VK_CONTROL});
    SetWindowTextW(edit, L"34");
    SendMessageW(edit, EM_SETSEL, 0, -1);
    PressKey(edit, 'C', {VK_CONTROL});
    PressKey(edit, 'O', {VK_CONTROL});
    SendMessageW(edit, EM_SETSEL, 2, 2);
    PressKey(edit, 'V', {VK_CONTROL});
    PressKey(edit, VK_INSERT, {VK_SHIFT});
    const std::vector<Raised> expected = {{FormCommand::Save, std::nullopt}, {FormCommand::Open, std::nullopt}};
    EXPECT_EQ(raised, expected);
    // The edit box copied its text and pasted it, twice.
    EXPECT_EQ(OthersPaste(), L"34");
    wchar_t text[16] = {};
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text, L"343434");
}

// The chosen path and a cancel are the backend suite's cases; what only Windows does is here.
TEST_F(PatternTransferTest, TheSaveDialogGivesANameWithoutExtensionThePatternsExtension) {
    DialogAnswer answer((Folder() / "new").wstring());
    const std::optional<std::string> chosen = Platform().SaveFileName("pattern.rle");
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(chosen, Utf8Of(Folder() / "new.rle"));
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PatternTransferTest, ASaveReplacesAnExistingFileWhole) {
    const fs::path file = Folder() / "world.rle";
    std::ofstream(file, std::ios::binary) << "an older and much longer pattern text\n";
    WriteFileReplacing(Utf8Of(file), "x = 1, y = 1\no!\n");
    EXPECT_EQ(Contents(file), "x = 1, y = 1\no!\n");
    EXPECT_FALSE(fs::exists(Folder() / "world.rle.saving"));
}

}  // namespace
