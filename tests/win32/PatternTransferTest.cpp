/*
 * Drives the ways patterns enter and leave the form on Windows and checks what the form is told.
 * Handlers set up by the fixture record commands in raised and dropped files in drops, and the
 * tests compare these with what they expect. Keys are posted and handled through the message loop,
 * where accelerators are translated. The file dialogs block the test's thread, so a second thread
 * has to answer them. Files are written to a temporary folder that lasts for one test.
 */
#include "platform/win32/WindowsApi.h"

#include <dlgs.h>
#include <shellapi.h>
#include <shlobj.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "control/PatternFile.h"
#include "platform/FormCommand.h"
#include "platform/win32/Win32Clipboard.h"
#include "tests/win32/Win32Fixture.h"

namespace fs = std::filesystem;

namespace {

struct Raised {
    FormCommand Command;
    std::optional<std::string> Pasted;
    // Lets EXPECT_EQ compare whole vectors of raised commands, order and pasted text included.
    bool operator==(const Raised&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Raised.
void PrintTo(const Raised& raised, std::ostream* out) {
    *out << "command " << static_cast<int>(raised.Command) << (raised.Pasted ? " pasting " + *raised.Pasted : "");
}

// The Windows backend's ways for patterns in and out: the clipboard, the file dialogs, the
// accelerators of the commands, dropped files, and the save replacing a file.
class PatternTransferTest : public Win32Fixture {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the handlers and the folder are made and
        // removed while the form is there.
        Win32Fixture::SetUp();
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>& pasted) {
            raised.push_back({command, pasted});
        };
        Form().OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { drops.push_back(files); };
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("pattern-transfer-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The key state belongs to the thread and outlives the test, so a Ctrl left down here
        // would change the keys of the next one.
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
        // The text is copied up to its terminating null. The memory still belongs to the
        // clipboard, so it is unlocked but not freed.
        std::wstring text(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        return text;
    }
    void OthersCopy(const std::wstring& text) {
        Win32Clipboard open(Window());
        EmptyClipboard();
        // CF_UNICODETEXT ends with a null character, which has to be counted: the two characters
        // of "34" take 3 * 2 = 6 bytes.
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // Once the clipboard has accepted the memory the system owns it, so there is no
        // GlobalFree.
        SetClipboardData(CF_UNICODETEXT, memory);
    }

    // A key pressed on a window with these keys held, as the keyboard delivers it, and handled;
    // a window of null only lets the keys go.
    void PressKey(HWND window, int key, const std::vector<int>& held) {
        BYTE state[256];
        GetKeyboardState(state);
        // The modifiers are cleared before the held ones are set, so nothing stays down from an
        // earlier call. The high bit, 0x80, marks a key as down.
        for (const int modifier : {VK_CONTROL, VK_SHIFT, VK_MENU}) state[modifier] = 0;
        for (const int modifier : held) state[modifier] = 0x80;
        SetKeyboardState(state);
        if (window == nullptr) return;
        // Posted rather than sent: a sent message goes straight to the window procedure and would
        // pass by the accelerators in the message loop.
        PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        // The key, and the character it may have been translated into.
        EXPECT_TRUE(HandleMessagesUntil([] {
            MSG waiting;
            // The look leaves the messages in the queue and counts only input and posted ones, so
            // paints and timers do not prolong the wait.
            return PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE) == FALSE;
        }));
    }

    std::vector<Raised> raised;
    std::vector<std::vector<std::string>> drops;

private:
    fs::path folder_;
};

std::string Utf8Of(const fs::path& path) {
    // In C++20 u8string gives char8_t, which does not convert to std::string, so the bytes are
    // copied over one by one.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

TEST_F(PatternTransferTest, TheClipboardCarriesUnicodeTextWithWindowsLineEndsOutAndInWithThePaste) {
    // The text mixes both line ends on purpose: a bare \n has to become \r\n, while the \r\n after
    // "y = 3" must not grow into \r\r\n.
    Platform().SetClipboardText("#N Glider \xC3\xBC\nx = 3, y = 3\r\nbo$2bo$3o!\n");
    EXPECT_EQ(OthersPaste(), L"#N Glider \u00FC\r\nx = 3, y = 3\r\nbo$2bo$3o!\r\n");
    const HWND button = WindowOf(*Form().ButtonAct);
    OthersCopy(L"x = 1, y = 1\r\n\u00FC o!");
    PressKey(button, 'V', {VK_CONTROL});
    {
        // The inner block ends this object before the key is pressed, because the paste needs the
        // clipboard too. With no text there, Paste is still raised, but with nullopt.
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
    // Holds nullopt where the keys must raise nothing.
    std::optional<FormCommand> Command;
};

class CommandAcceleratorPatternTest : public PatternTransferTest,
                                      public ::testing::WithParamInterface<CommandAcceleratorCase> {};

TEST_P(CommandAcceleratorPatternTest, TheStandardKeysOfACommandRaiseItOnAButton) {
    PressKey(WindowOf(*Form().ButtonAct), GetParam().Key, GetParam().Held);
    std::vector<FormCommand> commands;
    // The pasted text is dropped from the comparison, since these cases do not control what the
    // clipboard holds.
    for (const Raised& r : raised) commands.push_back(r.Command);
    EXPECT_EQ(commands,
              GetParam().Command ? std::vector<FormCommand>{*GetParam().Command} : std::vector<FormCommand>{});
}

// Windows reports AltGr as Ctrl and Alt together, so AltGr+C has to raise nothing or typing with
// that key would copy. An added Shift likewise makes Ctrl+V a different key.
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
    // Puts the caret behind "34" and drops the selection. The two pastes then give "3434" and
    // "343434"; with the text still selected, the first would replace it and the result would be
    // "3434".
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

// A drop as Explorer hands it over: the files' paths after a DROPFILES header.
HDROP DropOf(const std::vector<std::wstring>& files) {
    std::wstring paths;
    for (const std::wstring& file : files) paths += file + L'\0';
    // Each path ends with a null and the list with one more: the files a and b become a\0b\0\0.
    paths += L'\0';
    const HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset from the start of the block to the first path; the list is copied to header + 1,
    // directly behind the header.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, paths.data(), paths.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

TEST_F(PatternTransferTest, FilesDroppedOnTheWindowReachTheFormOnceTheDropIsOver) {
    EXPECT_NE(GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "takes dropped files";
    // The send returns when the window procedure has finished, so drops being still empty
    // afterwards shows that the form is told later, through the queue.
    SendMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({L"C:\\a b.rle", L"C:\\\u03C0\\c.cells"})), 0);
    EXPECT_TRUE(drops.empty()) << "handled inside the drop";
    EXPECT_TRUE(HandleMessagesUntil([this] { return !drops.empty(); }));
    EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{"C:\\a b.rle", "C:\\\xCF\x80\\c.cells"}}));
}

// Answers the next file dialog of this thread from another thread, as a user would: types the
// name into it and presses OK, or presses Cancel when name is empty.
class DialogAnswer {
public:
    // The capture reads the thread id in the constructing thread, the one that will show the
    // dialog. Read inside Answer it would be the wrong thread's.
    explicit DialogAnswer(std::wstring name)
        : thread_([this, name = std::move(name), owner = GetCurrentThreadId()] { Answer(owner, name); }) {}
    ~DialogAnswer() {
        // Destroying a std::thread that is still joinable ends the program, so a test that never
        // asked for the result has to wait here.
        if (thread_.joinable()) thread_.join();
    }
    // Waits for the thread to end, so it belongs after the dialog call has returned. It may be
    // called once: joining a second time throws.
    bool Answered() {
        thread_.join();
        thread_ = std::thread();
        return answered_;
    }

private:
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        // #32770 is the window class of dialogs. One that is not visible yet is passed over, and
        // TRUE goes on with the enumeration.
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    void Answer(DWORD owner, const std::wstring& name) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        HWND dialog = nullptr;
        // The comma runs the search before each test of dialog. It is repeated every 10 ms; after
        // 20 seconds the thread gives up and answered_ stays false.
        while (EnumThreadWindows(owner, FindDialog, reinterpret_cast<LPARAM>(&dialog)), dialog == nullptr) {
            if (std::chrono::steady_clock::now() > deadline) return;
            ::Sleep(10);
        }
        if (name.empty()) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            // The name box: a combo box in the newer dialogs, an edit box in the older ones.
            HWND field = GetDlgItem(dialog, cmb13);
            if (field == nullptr) field = GetDlgItem(dialog, edt1);
            SetWindowTextW(field, name.c_str());
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        }
        answered_ = true;
    }

    // Declared before thread_, because members are initialised in this order and the thread may
    // write the flag as soon as it starts.
    std::atomic<bool> answered_ = false;
    std::thread thread_;
};

TEST_F(PatternTransferTest, TheFileDialogsGiveTheChosenPathOrNothing) {
    const fs::path existing = Folder() / "glider.rle";
    std::ofstream(existing) << "x = 1, y = 1\no!\n";
    struct Case {
        const char* Name;
        std::function<std::optional<std::string>()> Dialog;
        std::wstring Typed;
        std::optional<std::string> Expected;
    };
    const auto open = [] { return Platform().OpenFileName(); };
    const auto save = [] { return Platform().SaveFileName("pattern.rle"); };
    // A name typed without an extension comes back with one: "new" becomes "new.rle", while
    // "new.cells" keeps its own.
    const std::vector<Case> cases = {
        {"OpenChosen", open, existing.wstring(), Utf8Of(existing)},
        {"OpenCancelled", open, L"", std::nullopt},
        {"SaveChosen", save, (Folder() / "new.cells").wstring(), Utf8Of(Folder() / "new.cells")},
        {"SaveWithoutExtension", save, (Folder() / "new").wstring(), Utf8Of(Folder() / "new.rle")},
        {"SaveCancelled", save, L"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The answering thread has to run before the dialog opens, because the dialog call does
        // not return until someone has answered it.
        DialogAnswer answer(c.Typed);
        const std::optional<std::string> chosen = c.Dialog();
        EXPECT_TRUE(answer.Answered());
        EXPECT_EQ(chosen, c.Expected);
    }
}

std::string Contents(const fs::path& path) {
    // Binary mode keeps \r\n from being turned into \n, so the comparison sees the bytes of the
    // file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PatternTransferTest, ASaveReplacesAnExistingFileWhole) {
    const fs::path file = Folder() / "world.rle";
    // The old text is longer than the new one, so writing over it without truncating would leave a
    // tail that the comparison finds.
    std::ofstream(file, std::ios::binary) << "an older and much longer pattern text\n";
    WriteFileReplacing(Utf8Of(file), "x = 1, y = 1\no!\n");
    EXPECT_EQ(Contents(file), "x = 1, y = 1\no!\n");
    EXPECT_FALSE(fs::exists(Folder() / "world.rle.saving"));
}

}  // namespace
