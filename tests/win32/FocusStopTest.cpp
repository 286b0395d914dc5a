/*
 * Checks the form's focus stop, a child window that gives keyboard and screen reader access to a
 * painted box. SetUp hooks the box's keys and the form's commands into two lists, makes the box
 * the stop and finds its native window. The tests then move the real focus, post keys and read the
 * accessible object, pumping messages until the effect shows. An accessibility hook adds reported
 * names to a list that a test lends through namesChanged.
 */
#include "tests/win32/Win32Fixture.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Keys.h"

namespace {

// The names that EVENT_OBJECT_NAMECHANGE reported, read back as a screen reader does.
std::vector<std::wstring>* namesChanged = nullptr;

void CALLBACK NameChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // Null means that no test is collecting names.
    if (namesChanged == nullptr) return;
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    // Turns the event's window and ids into an object to ask, with self naming the element inside
    // it; the reference is released at the end.
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self) !=
        S_OK)
        return;
    BSTR name = nullptr;
    if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
        namesChanged->emplace_back(name);
        SysFreeString(name);
    }
    accessible->Release();
}

class FocusStopTest : public Win32Fixture {
protected:
    void SetUp() override {
        Win32Fixture::SetUp();
        TPaintBox& box = *Form().PaintBoxFront;
        box.OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys_.push_back({key, shift}); };
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>&) {
            commands_.push_back(command);
        };
        Form().SetFocusStop(box);
        // The stop is a direct child of the form's window and is found by its window class.
        stop_ = FindWindowExW(Window(), nullptr, L"GameOfLifeForm", nullptr);
        ASSERT_NE(stop_, nullptr);
    }
    void TearDown() override {
        // The list is a local variable of the test, so the pointer is dropped before the fixture
        // handles anything more.
        namesChanged = nullptr;
        Win32Fixture::TearDown();
    }
    bool Focus(HWND window) {
        SetForegroundWindow(Window());
        SetFocus(window);
        // Waits on what Windows reports as focused, so a refused focus makes this false.
        return HandleMessagesUntil([window] { return GetFocus() == window; });
    }
    // A key as the keyboard delivers it, with Ctrl held or not, handled by the message pump.
    void Press(HWND window, int key, bool ctrl) {
        BYTE state[256];
        GetKeyboardState(state);
        // Modifiers really held or left by an earlier press would change the key's meaning, so
        // they are cleared first.
        for (const int modifier : {VK_CONTROL, VK_SHIFT, VK_MENU}) state[modifier] = 0;
        // The high bit marks a key as down.
        if (ctrl) state[VK_CONTROL] = 0x80;
        SetKeyboardState(state);
        PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        // Pumps until no input or posted message waits, so the key is handled before the next call
        // changes the modifiers.
        EXPECT_TRUE(HandleMessagesUntil([] {
            MSG waiting;
            return PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE) == FALSE;
        }));
    }
    std::vector<std::pair<int, TShiftState>> keys_;
    std::vector<FormCommand> commands_;
    HWND stop_ = nullptr;
};

}  // namespace

TEST_F(FocusStopTest, TheDialogKeysReachTheStopAfterTheLastControlAndBeforeTheFirst) {
    HWND first = GetNextDlgTabItem(Window(), nullptr, FALSE);
    EXPECT_EQ(GetNextDlgTabItem(Window(), WindowOf(*Form().ButtonAct), FALSE), stop_);
    EXPECT_EQ(GetNextDlgTabItem(Window(), stop_, FALSE), first);
    // The last argument asks for the previous stop, as Shift+Tab does: backwards from the first
    // control comes the focus stop.
    EXPECT_EQ(GetNextDlgTabItem(Window(), first, TRUE), stop_);
}

TEST_F(FocusStopTest, TheFocusComingAndGoingReachesTheForm) {
    ASSERT_TRUE(Focus(stop_));
    EXPECT_TRUE(HandleMessagesUntil([this] { return Form().FocusStopFocused(); }));
    ASSERT_TRUE(Focus(WindowOf(*Form().ButtonAct)));
    EXPECT_TRUE(HandleMessagesUntil([this] { return !Form().FocusStopFocused(); }));
}

TEST_F(FocusStopTest, TheStopKeepsItsKeysAndCopyIsTheFormsCommand) {
    ASSERT_TRUE(Focus(stop_));
    Press(stop_, VK_LEFT, true);
    Press(stop_, VK_END, false);
    Press(stop_, VK_SPACE, false);
    Press(stop_, VK_RETURN, false);
    Press(stop_, 'C', true);
    Press(stop_, VK_PRIOR, false);
    // With no window the message reaches no control; the call only clears the modifiers and
    // empties the queue once more.
    Press(nullptr, 0, false);
    // Ctrl+C and Page Up are missing from the box's keys: the first arrives as the form's Copy
    // command, the second in neither list.
    EXPECT_EQ(keys_,
              (std::vector<std::pair<int, TShiftState>>{{vkLeft, ssCtrl}, {vkEnd, 0}, {vkSpace, 0}, {vkReturn, 0}}));
    EXPECT_EQ(commands_, std::vector<FormCommand>{FormCommand::Copy});
}

TEST_F(FocusStopTest, TheFocusedCellIsTheStopsAccessibleNameWithANameChangeEvent) {
    std::vector<std::wstring> names;
    namesChanged = &names;
    // An out-of-context hook calls back through this thread's message queue, so names arrive only
    // while messages are pumped. It listens to this process alone.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, NameChanged,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    ASSERT_TRUE(Focus(stop_));
    // The rectangle is relative to the box: 8 and 4 are added to the box's corner below, and 12 -
    // 8 gives the width 4.
    Form().SetFocusItem({8, 4, 12, 8}, "Column 2, row 1, alive");
    EXPECT_TRUE(HandleMessagesUntil(
        [&names] { return std::find(names.begin(), names.end(), L"Column 2, row 1, alive") != names.end(); }));
    UnhookWinEvent(hook);

    IAccessible* cell = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(stop_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&cell)),
              S_OK);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_EQ(cell->get_accName(self, &name), S_OK);
    EXPECT_EQ(std::wstring(name != nullptr ? name : L""), L"Column 2, row 1, alive");
    SysFreeString(name);
    long left = 0, top = 0, width = 0, height = 0;
    cell->accLocation(&left, &top, &width, &height, self);
    POINT origin{0, 0};
    // accLocation answers in screen coordinates, so the screen position of the client corner is
    // subtracted to compare with the design.
    ClientToScreen(Window(), &origin);
    EXPECT_EQ(left - origin.x, TTestForm::BoxRect.Left + 8);
    EXPECT_EQ(top - origin.y, TTestForm::BoxRect.Top + 4);
    EXPECT_EQ(width, 4);
    cell->Release();
}
