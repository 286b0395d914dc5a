/*
 * Drives a form's native controls with window messages and reads back what they show, so that
 * backend tests can act on the real windows. Input goes one of two ways: sent messages are handled
 * before the call returns, while posted ones wait until HandleWaiting runs the application's
 * message loop. Posted keys need the thread's keyboard state set first and kept until they are
 * handled. Focus and announcements are read from the WinEvents gathered since the driver was
 * built, and grid details from the Active Accessibility object.
 */
#include "platform/win32/WindowsApi.h"

#include <commctrl.h>
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TRadioGroup.h"
#include "platform/TTrackBar.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32Control.h"

#include "tests/backend/BackendDriver.h"
#include "tests/platform/TestForm.h"
#include "tests/win32/DialogAnswer.h"
#include "tests/win32/DriverMessages.h"
#include "tests/win32/WinEventWatch.h"
#include "tests/win32/WindowReading.h"

namespace {

// A window's Active Accessibility object, asked as a screen reader asks it.
class StopReader {
public:
    // A failed call leaves object_ null. The other methods use object_ unchecked, so callers ask
    // Found() first.
    explicit StopReader(HWND window) {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object_));
    }
    ~StopReader() {
        if (object_ != nullptr) object_->Release();
    }
    // A copy would release the same COM reference a second time.
    StopReader(const StopReader&) = delete;
    StopReader& operator=(const StopReader&) = delete;

    bool Found() const { return object_ != nullptr; }
    std::wstring Name(long child) const { return Text(&IAccessible::get_accName, child); }
    std::wstring Description() const { return Text(&IAccessible::get_accDescription, CHILDID_SELF); }
    // Gives 0 when the call fails or the role comes as something other than a number.
    long Role(long child) const {
        VARIANT role;
        VariantInit(&role);
        return object_->get_accRole(Child(child), &role) == S_OK && role.vt == VT_I4 ? role.lVal : 0;
    }
    // The focused child's id, or 0.
    long Focus() const {
        VARIANT focus;
        VariantInit(&focus);
        return object_->get_accFocus(&focus) == S_OK && focus.vt == VT_I4 ? focus.lVal : 0;
    }
    // The child's place on the screen.
    bool Location(long child, RECT& place) const {
        long left = 0, top = 0, width = 0, height = 0;
        // accLocation gives a size where RECT wants edges: left 10 and width 30 become right 40.
        if (object_->accLocation(&left, &top, &width, &height, Child(child)) != S_OK) return false;
        place = {left, top, left + width, top + height};
        return true;
    }

private:
    static VARIANT Child(long id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    }
    // Takes the getter as a member pointer, so Name and Description share the handling of the
    // string. The caller owns the BSTR, so it is copied and then freed; a failure or a null string
    // reads as empty text.
    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) const {
        BSTR text = nullptr;
        if ((object_->*get)(Child(child), &text) != S_OK || text == nullptr) return L"";
        std::wstring result(text);
        SysFreeString(text);
        return result;
    }

    IAccessible* object_ = nullptr;
};

// The Windows backend's driver under Wine: messages sent or posted to the native windows.
class Win32Driver : public BackendDriver {
public:
    explicit Win32Driver(TTestForm& form) : form_(form) {}
    // Runs while the members still exist, so messages left in the queue are handled with the
    // dialog answer and the event watch in place.
    ~Win32Driver() override { HandleWaiting(); }

    DutyStatus Status(Duty duty) const override {
        switch (duty) {
            case Duty::FileSaved:
            case Duty::CopyLink: return DutyStatus::AtDefault;
            case Duty::TextDrops: return DutyStatus::NotDriven;
            default: return DutyStatus::Driven;
        }
    }

    // On the window under test, at the screen pixel its backend's scale puts the point on.
    void Press(double x, double y, TMouseButton button) override {
        // At a scale of 1.5, x = 10 lands on pixel 15, but x = 5 would land on 7.5. In that case
        // the assertion fails and returns from this method, and no message is sent.
        const ButtonDown down = DownOf(button);
        const double scale = Backend().Scale();
        const double screenX = x * scale, screenY = y * scale;
        ASSERT_TRUE(screenX == std::floor(screenX) && screenY == std::floor(screenY))
            << "a scale of " << scale << " puts " << x << ", " << y << " on no screen pixel";
        SendMessageW(Window(), down.Message, down.Keys,
                     MAKELPARAM(static_cast<int>(screenX), static_cast<int>(screenY)));
    }
    bool PressesBetweenPixels() const override { return Backend().Scale() != 1.0; }
    // Sent, so the click has been handled when this returns; QueueClick posts the same message and
    // leaves it for the message loop.
    void Click(TButton& button) override { SendMessageW(WindowOf(button), BM_CLICK, 0, 0); }
    void QueueClick(TButton& button) override { PostMessageW(WindowOf(button), BM_CLICK, 0, 0); }
    void Type(TEdit& edit, const std::string& text) override {
        const HWND window = WindowOf(edit);
        const int end = GetWindowTextLengthW(window);
        // An empty selection at the end puts the caret there, so the typed characters are appended
        // and replace nothing.
        SendMessageW(window, EM_SETSEL, end, end);
        // One message goes out per UTF-16 unit, so a character outside the basic plane takes two.
        for (const wchar_t character : Utf16(text)) SendMessageW(window, WM_CHAR, character, 0);
    }
    void Choose(TRadioGroup& group, int index) override { SendMessageW(RadioOf(group, index), BM_CLICK, 0, 0); }
    void PressKey(TTrackBar& bar, BarKey key) override {
        SendMessageW(WindowOf(bar), WM_KEYDOWN, VirtualKey(key), 0);
        SendMessageW(WindowOf(bar), WM_KEYUP, VirtualKey(key), 0);
    }
    void Focus(TWinControl& control) override {
        HWND window = WindowOf(control);
        // The focus goes to a button inside the group, not to the group's own window. A negative
        // ItemIndex is raised to 0, which picks the first button.
        if (auto* group = dynamic_cast<TRadioGroup*>(&control))
            window = RadioOf(*group, std::max(group->ItemIndex(), 0));
        // Another test's window under the same Wine session may have taken the activation.
        SetForegroundWindow(Window());
        SetFocus(window);
    }
    // Through the queue, where the message loop hands it to the dialog manager as the keyboard does.
    void PressTab() override {
        BYTE state[256];
        GetKeyboardState(state);
        // Posted key messages don't change the thread's key state, so a modifier left down here
        // would turn the plain Tab into another key combination.
        for (const int modifier : {VK_CONTROL, VK_SHIFT, VK_MENU}) state[modifier] = 0;
        SetKeyboardState(state);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        // The top two bits say that the key was down and is now released. Both messages go to the
        // same window, as the focus can't move before HandleWaiting handles the first.
        PostMessageW(GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
        HandleWaiting();
    }
    // Wine takes the keys held from the X server as the window's activation arrives: that first.
    void PressShiftTab() override {
        HandleWaiting();
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = state[VK_MENU] = 0;
        // The high bit marks a key as down. Shift stays down until HandleWaiting has handled the
        // Tab, and is then released so that later keys come without it.
        state[VK_SHIFT] = 0x80;
        SetKeyboardState(state);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        PostMessageW(GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
        HandleWaiting();
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }
    void FocusStop() override {
        SetForegroundWindow(Window());
        SetFocus(Stop());
    }
    // Through the queue, with Ctrl held or not, where the pump hands it to accelerators and the
    // dialog manager as the keyboard does.
    void PressFocusedKey(int key, bool ctrl) override {
        // Messages already waiting are handled before the key state changes, so they don't run
        // with this key's Ctrl.
        HandleWaiting();
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = state[VK_MENU] = 0;
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(state);
        PostMessageW(GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        HandleWaiting();
        // Ctrl may be released only now, after the posted key has been handled with it.
        state[VK_CONTROL] = 0;
        SetKeyboardState(state);
    }
    void RequestClose() override { SendMessageW(Window(), WM_CLOSE, 0, 0); }
    void DropFiles(const std::vector<std::string>& names) override {
        std::vector<std::wstring> files;
        for (const std::string& name : names) files.push_back(Utf16(DropFolder() + name));
        SendMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(files)), 0);
    }
    // A folder whose name is no ANSI text.
    std::string DropFolder() const override { return "C:\\\xCF\x80\\"; }
    // Text is dragged through OLE, and the window registers no drop target for it (TextDrops).
    bool DropText(const std::string&) override { return false; }
    void AnswerNextDialog(const std::optional<std::string>& path) override {
        // The answer is kept in a member because the dialog opens after this call. A missing path
        // is passed on as empty text, and a new answer replaces the one before.
        answer_ = std::make_unique<DialogAnswer>(path ? Utf16(*path) : std::wstring());
    }
    // The command's accelerator through the queue, with its keys held, as the keyboard gives it.
    void GiveCommand(TWinControl* control, FormCommand command) override {
        // The key goes to the form without a control, to the first button of a radio group, and
        // otherwise to the control's own window.
        const HWND window = control == nullptr ? Window()
                            : dynamic_cast<TRadioGroup*>(control) != nullptr
                                ? RadioOf(static_cast<TRadioGroup&>(*control), 0)
                                : WindowOf(*control);
        static constexpr int Keys[] = {'C', 'V', 'O', 'S', 'C'};  // in FormCommand's order
        // C stands in the table twice, and Shift, held only for CopyLink, tells the two commands
        // apart.
        HoldKeys(command == FormCommand::CopyLink);
        PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(Keys[static_cast<int>(command)]), 1);
        // The accelerator is matched against the key state while the message is handled, so the
        // keys are released only after this.
        HandleWaiting();
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }
    void OthersCopy(const std::optional<std::string>& text) override {
        Win32Clipboard open(Window());
        EmptyClipboard();
        // Without text the clipboard is left empty.
        if (!text) return;
        const std::wstring wide = Utf16(*text);
        // Counts the terminating zero, which CF_UNICODETEXT requires: two characters take (2 + 1)
        // * 2 = 6 bytes.
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        // Once this succeeds the system owns the memory, so it isn't freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    std::optional<std::string> OthersPaste() override {
        Win32Clipboard open(Window());
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        if (data == nullptr) return std::nullopt;
        // The memory belongs to the clipboard, so its text is copied out and the handle is not
        // freed.
        std::wstring text(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        return Utf8(text);
    }
    // A message box holds up the thread that opens it until it is closed, so a second thread finds
    // it, reads it and presses OK while show() waits. If no box turns up, that thread gives up
    // after 20 seconds and the result keeps its initial values.
    ShownError AnswerErrorBox(const std::function<void()>& show) override {
        ShownError shown;
        std::atomic<bool> found = false;
        // The thread id is taken here, on the calling thread; inside the lambda's body it would be
        // the helper's own.
        std::thread user([&, owner = GetCurrentThreadId()] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!found && std::chrono::steady_clock::now() < deadline) {
                if (const HWND box = DialogOfThread(owner)) {
                    shown.Title = Utf8(TextOf(box));
                    // The message box's text is the static control 0xFFFF; its icon a static showing one.
                    shown.Message = Utf8(TextOf(GetDlgItem(box, 0xFFFF)));
                    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                        shown.ErrorIcon =
                            shown.ErrorIcon || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
                    found = true;
                    // Comes after the reading, because OK closes the box and its controls go with
                    // it.
                    PostMessageW(box, WM_COMMAND, IDOK, 0);
                }
                ::Sleep(10);
            }
        });
        show();
        // The helper writes to shown through a reference, so it must have ended before shown is
        // returned.
        user.join();
        return shown;
    }

    bool HasFocus(const TWinControl& control) override {
        const HWND focused = GetFocus();
        // A focused child counts too, as with a button inside a radio group.
        return focused != nullptr && (focused == WindowOf(control) || IsChild(WindowOf(control), focused));
    }
    // Without the null check, a missing stop would match a thread with no focused window.
    bool StopHasFocus() override { return Stop() != nullptr && GetFocus() == Stop(); }
    // The stop's cell that EVENT_OBJECT_FOCUS last named by its child id, with the name it had
    // then or at a later EVENT_OBJECT_NAMECHANGE for the same cell, where the stop's Active
    // Accessibility object says the cell lies.
    std::optional<ReadItem> FocusItem() override {
        const HWND stop = Stop();
        const WinEventWatch::Heard* focus = nullptr;
        const WinEventWatch::Heard* renamed = nullptr;
        for (const WinEventWatch::Heard& heard : events_.Events()) {
            // Child id 0 is the window itself, not a cell.
            if (heard.Window != stop || heard.Child <= 0) continue;
            // A new focus drops the earlier rename. After focus 5, rename 5, focus 6, the name
            // comes from the last focus event.
            if (heard.Event == EVENT_OBJECT_FOCUS) focus = &heard, renamed = nullptr;
            if (heard.Event == EVENT_OBJECT_NAMECHANGE && focus != nullptr && heard.Child == focus->Child)
                renamed = &heard;
        }
        if (stop == nullptr || focus == nullptr) return std::nullopt;
        const StopReader table(stop);
        RECT place{};
        if (!table.Found() || !table.Location(focus->Child, place)) return std::nullopt;
        // The accessibility object answers in screen coordinates. A null source window means the
        // screen, and the rectangle is mapped as its two corner points.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&place), 2);
        return ReadItem{Utf8(renamed != nullptr ? renamed->Name : focus->Name),
                        {static_cast<int>(place.left), static_cast<int>(place.top), static_cast<int>(place.right),
                         static_cast<int>(place.bottom)}};
    }
    // The stop's object as a screen reader asks it: its name, its size from its description, and
    // its focused child.
    std::optional<ReadGrid> FocusGrid() override {
        // No stop, no object or a role other than table gives nothing at all. An unreadable
        // description or no focused cell still gives a grid, with the cell's fields left as they
        // were built.
        if (Stop() == nullptr) return std::nullopt;
        const StopReader table(Stop());
        if (!table.Found() || table.Role(CHILDID_SELF) != ROLE_SYSTEM_TABLE) return std::nullopt;
        ReadGrid grid;
        grid.Name = Utf8(table.Name(CHILDID_SELF));
        if (std::swscanf(table.Description().c_str(), L"%d columns, %d rows", &grid.Columns, &grid.Rows) != 2)
            return grid;
        const long child = table.Focus();
        // The check on Columns also keeps the division below from dividing by zero.
        if (child <= 0 || grid.Columns <= 0) return grid;
        grid.CellName = Utf8(table.Name(child));
        // Child ids start at 1 and run row by row, while columns and rows start at 0. With 10
        // columns, child 24 gives 23 % 10 = column 3 and 23 / 10 = row 2.
        grid.CellColumn = static_cast<int>((child - 1) % grid.Columns);
        grid.CellRow = static_cast<int>((child - 1) / grid.Columns);
        return grid;
    }
    // The names that EVENT_OBJECT_LIVEREGIONCHANGED came with, in turn.
    std::vector<std::string> Announcements() override {
        // The events are not cleared by reading, so each call returns the announcements from the
        // driver's start on.
        std::vector<std::string> heard;
        for (const WinEventWatch::Heard& event : events_.Events())
            if (event.Event == EVENT_OBJECT_LIVEREGIONCHANGED) heard.push_back(Utf8(event.Name));
        return heard;
    }
    std::string ShownText(const TEdit& edit) override { return Utf8(TextOf(WindowOf(edit))); }
    int ShownItem(const TRadioGroup& group) override {
        // Asks each native button for its check mark rather than the group for its index; -1 means
        // that none is checked.
        for (int i = 0; i < static_cast<int>(group.Items().size()); ++i)
            if (SendMessageW(RadioOf(group, i), BM_GETCHECK, 0, 0) == BST_CHECKED) return i;
        return -1;
    }
    int ShownPosition(const TTrackBar& bar) override {
        return static_cast<int>(SendMessageW(WindowOf(bar), TBM_GETPOS, 0, 0));
    }
    // Where the bar lays its thumb out to be drawn, across the horizontal track.
    std::optional<int> ShownThumbLength(const TTrackBar& bar) override {
        RECT thumb{};
        SendMessageW(WindowOf(bar), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        return static_cast<int>(std::lround(Backend().ToDesign(thumb.bottom - thumb.top)));
    }
    TColor ShownPixel(int x, int y) override {
        // Paints only what is already marked for repainting, so the pixel shows pending changes.
        // Unlike in Press, x and y are used as client pixels, without scaling.
        RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return Picture::ToColor(ShownPixels(Window(), {x, y, x + 1, y + 1}).front());
    }
    std::optional<ReadGraphic> FindGraphic(const std::string& name) override {
        const std::optional<AccessibleChild> found = FindAccessibleChild(Window(), name);
        if (!found) return std::nullopt;
        return ReadGraphic{found->IsText, found->Bounds};
    }
    std::string AccessibleName(const TWinControl& control) override { return AccessibleNameOf(WindowOf(control)); }
    void Pause() override { ::Sleep(1); }

private:
    // The control must already have its peer. A peer of another type makes the reference cast
    // throw std::bad_cast.
    static HWND WindowOf(const TWinControl& control) { return dynamic_cast<Win32Control&>(*control.Peer()).Handle(); }
    HWND Window() const { return WindowOf(form_); }
    static const Win32Backend& Backend() { return dynamic_cast<const Win32Backend&>(Application->PlatformBackend()); }
    // Looked up afresh on each call among the form's direct children; null when there is none.
    HWND Stop() const { return FindWindowExW(Window(), nullptr, L"GameOfLifeForm", nullptr); }
    // The button is found by its caption, so captions within a group must differ. An index without
    // an item throws std::out_of_range.
    static HWND RadioOf(const TRadioGroup& group, int index) {
        return ChildWithText(WindowOf(group), Utf16(group.Items().at(static_cast<std::size_t>(index))));
    }
    // Ctrl held, and Shift too when asked, for the keys posted next.
    static void HoldKeys(bool shift) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_MENU] = 0;
        state[VK_CONTROL] = 0x80;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
    }
    // Handles what waits in the queue, input and posted messages, as the message loop does.
    static void HandleWaiting() {
        // The peek only looks and ProcessMessages does the taking. Waiting paint alone doesn't
        // keep the loop going, and the deadline ends it when handling keeps bringing new messages.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        MSG waiting;
        while (PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE) != FALSE &&
               std::chrono::steady_clock::now() < deadline)
            Application->ProcessMessages();
    }

    // Must outlive the driver, whose destructor still handles messages.
    TTestForm& form_;
    std::unique_ptr<DialogAnswer> answer_;
    // Listens from the driver's construction on, so earlier focus changes are not seen.
    WinEventWatch events_{EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED};
};

}  // namespace

std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm& form) { return std::make_unique<Win32Driver>(form); }
