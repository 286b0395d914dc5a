/*
 * Acts on a form and its controls in the browser page and reads back what the page shows. An
 * action looks up the element id of a control or the form and passes it to a life_suite function;
 * most actions then run Handle, so the program has taken the queued input when they return.
 * QueueClick, Focus, DropFiles and DropText leave that turn to the caller. Answers come back
 * through buffers that TextFrom supplies and through small int arrays, with a return value telling
 * whether there was anything to read.
 */
#include <array>
#include <chrono>
#include <string>

#include "platform/Keys.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TRadioGroup.h"
#include "platform/TTrackBar.h"
#include "platform/web/WebPeer.h"
#include "tests/backend/BackendDriver.h"
#include "tests/platform/TestForm.h"
#include "tests/web/SuiteDriver.h"

namespace {

const char* KeyName(BarKey key) {
    switch (key) {
        case BarKey::LineLeft: return "ArrowLeft";
        case BarKey::LineRight: return "ArrowRight";
        case BarKey::PageUp: return "PageUp";
        case BarKey::PageDown: return "PageDown";
        case BarKey::Home: return "Home";
        case BarKey::End: return "End";
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn when a new BarKey has no name here.
    return "";
}

// The DOM's name of a virtual-key code of the keys the focus stop's cases press.
const char* DomKey(int key) {
    switch (key) {
        case vkReturn: return "Enter";
        case vkSpace: return " ";
        case vkEnd: return "End";
        case vkHome: return "Home";
        case vkLeft: return "ArrowLeft";
        case vkUp: return "ArrowUp";
        case vkRight: return "ArrowRight";
        case vkDown: return "ArrowDown";
        case 0x21: return "PageUp";
        case 0x22: return "PageDown";
        // A letter's virtual-key code is its capital, while the DOM names the key pressed without
        // Shift by the small letter.
        case 'C': return "c";
        default: return "Unidentified";
    }
}

// The id is asked of the control's peer on every call and not kept, so the driver holds nothing
// that could go stale.
int ElementOfControl(const TWinControl& control) { return ElementOf(control.Peer()); }

// A text the page half writes out.
template <class Read>
std::string TextFrom(Read read) {
    // Zeroed first, so a read that writes nothing gives an empty string. The result ends at the
    // first zero byte.
    std::array<char, 1024> text{};
    read(text.data(), static_cast<int>(text.size()));
    return text.data();
}

// The browser backend's driver, running in the page with the backend: the page's DOM events
// dispatched to its elements (SuiteDriver.js), where the backend's own listeners take them.
class WebPageDriver : public BackendDriver {
public:
    explicit WebPageDriver(TTestForm& form) : form_(form) {
        life_suite_watch_downloads();
        life_suite_watch_announcements(ElementOfControl(form_));
    }

    // The two duties not driven belong to RequestClose and AnswerNextDialog, whose bodies are
    // empty: a test that went on regardless would see nothing happen.
    DutyStatus Status(Duty duty) const override {
        switch (duty) {
            case Duty::CloseRequest:
            case Duty::FileDialogs: return DutyStatus::NotDriven;
            default: return DutyStatus::Driven;
        }
    }

    void Press(double x, double y, TMouseButton button) override {
        static constexpr int Codes[] = {0, 2, 1};    // MouseEvent.button of the left, right, middle button
        static constexpr int Buttons[] = {1, 2, 4};  // MouseEvent.buttons of each
        // The button's value is the index into both tables, so they depend on the enumerators
        // running left, right, middle from 0. A middle button of 2 gives code 1 and mask 4.
        life_suite_press(ElementOfControl(form_), x, y, Codes[button], Buttons[button]);
        Handle();
    }
    void Click(TButton& button) override {
        QueueClick(button);
        Handle();
    }
    // Without Handle the program has not yet been given its turn, so a test can act between the
    // click and its handling; Click is this plus that turn.
    void QueueClick(TButton& button) override { life_suite_click(ElementOfControl(button)); }
    void Type(TEdit& edit, const std::string& text) override {
        life_suite_type(ElementOfControl(edit), text.c_str());
        Handle();
    }
    void Choose(TRadioGroup& group, int index) override {
        life_suite_choose(ElementOfControl(group), index);
        Handle();
    }
    void PressKey(TTrackBar& bar, BarKey key) override {
        life_suite_key(ElementOfControl(bar), KeyName(key));
        Handle();
    }
    void Focus(TWinControl& control) override {
        // The cast gives null for any other kind of control, which then passes 0; a radio group
        // passes its chosen index, as its focus belongs to one of its items.
        const auto* group = dynamic_cast<const TRadioGroup*>(&control);
        life_suite_focus(ElementOfControl(control), group != nullptr ? group->ItemIndex() : 0);
    }
    void PressTab() override {
        life_suite_tab(0);
        Handle();
    }
    void PressShiftTab() override {
        life_suite_tab(1);
        Handle();
    }
    void FocusStop() override {
        life_suite_focus_stop(ElementOfControl(form_));
        Handle();
    }
    void PressFocusedKey(int key, bool ctrl) override {
        life_suite_focused_key(DomKey(key), ctrl ? 1 : 0);
        Handle();
    }
    void RequestClose() override {}
    void DropFiles(const std::vector<std::string>& names) override {
        std::string lines;
        // All names travel in one string, each ended by a line break: "a" and "b" become "a\nb\n".
        // A name must therefore hold no line break itself.
        for (const std::string& name : names) lines += name + '\n';
        life_suite_drop_files(ElementOfControl(form_), lines.c_str());
    }
    // The page puts a dropped file in its in-memory file system there.
    std::string DropFolder() const override { return "/patterns/"; }
    bool TakesOneFileADrop() const override { return true; }
    bool DropText(const std::string& text) override {
        return life_suite_drop_text(ElementOfControl(form_), text.c_str()) != 0;
    }
    void AnswerNextDialog(const std::optional<std::string>&) override {}
    void GiveCommand(TWinControl* control, FormCommand command) override {
        // Element 0 stands for no control. The command crosses as its number, so the order of
        // FormCommand's enumerators is part of the agreement with the page half.
        life_suite_command(control != nullptr ? ElementOfControl(*control) : 0, static_cast<int>(command));
        Handle();
    }
    void OthersCopy(const std::optional<std::string>& text) override {
        // Null says there is no text, which stays distinct from an empty text, passed as a pointer
        // to "".
        life_suite_others_copy(text ? text->c_str() : nullptr);
    }
    // The read is a promise, which settles while the program gives the browser its turns.
    std::optional<std::string> OthersPaste() override {
        life_suite_read_clipboard();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int state = 0;
        std::string text;
        // State 0 means the read is still pending. Each round first gives the browser a turn, then
        // asks again; a loop without Handle would use up the five seconds with the promise
        // unsettled.
        while (state == 0 && std::chrono::steady_clock::now() < deadline) {
            Handle();
            // The lambda sets state while TextFrom collects the text, so both come from the same
            // round and the last round's pair counts.
            text = TextFrom([&](char* out, int capacity) { state = life_suite_clipboard_read(out, capacity); });
        }
        // Running out of time leaves state 0 and ends here too. An empty text read with state 1 is
        // still returned as a text.
        if (state != 1) return std::nullopt;
        return text;
    }
    ShownError AnswerErrorBox(const std::function<void()>& show) override {
        // The answer has to be arranged before show(), because nothing more of this method runs
        // until show() returns.
        life_suite_answer_error_box();
        show();
        ShownError shown;
        shown.Title = TextFrom([](char* out, int capacity) { life_suite_error_box(0, out, capacity); });
        shown.Message = TextFrom([](char* out, int capacity) { life_suite_error_box(1, out, capacity); });
        shown.ErrorIcon = life_suite_error_icon() != 0;
        return shown;
    }

    bool HasFocus(const TWinControl& control) override { return life_suite_has_focus(ElementOfControl(control)) != 0; }
    bool StopHasFocus() override { return life_suite_stop_has_focus(ElementOfControl(form_)) != 0; }
    std::optional<ReadItem> FocusItem() override {
        int bounds[4] = {};
        bool found = false;
        std::string name = TextFrom([&](char* out, int capacity) {
            found = life_suite_focus_item(ElementOfControl(form_), out, capacity, bounds) != 0;
        });
        if (!found) return std::nullopt;
        return ReadItem{name, {bounds[0], bounds[1], bounds[2], bounds[3]}};
    }
    std::optional<ReadGrid> FocusGrid() override {
        ReadGrid grid;
        bool found = false;
        grid.Name = TextFrom([&](char* out, int capacity) {
            found = life_suite_grid_name(ElementOfControl(form_), out, capacity) != 0;
        });
        if (!found) return std::nullopt;
        // Columns, rows, then the cell's column and row; the -1 pair remains when the page half
        // writes no cell.
        int numbers[4] = {0, 0, -1, -1};
        grid.CellName = TextFrom([&](char* out, int capacity) {
            // A result of 0 means no cell, so whatever was written to the buffer is dropped and
            // CellName is empty.
            if (life_suite_grid_cell(ElementOfControl(form_), out, capacity, numbers) == 0 && capacity > 0) out[0] = 0;
        });
        grid.Columns = numbers[0];
        grid.Rows = numbers[1];
        grid.CellColumn = numbers[2];
        grid.CellRow = numbers[3];
        return grid;
    }
    std::vector<std::string> Announcements() override {
        std::vector<std::string> heard;
        // A call with no buffer and no capacity serves only to get the count; the loop then
        // fetches the texts by index.
        const int count = life_suite_announcement(0, nullptr, 0);
        for (int i = 0; i < count; ++i)
            heard.push_back(TextFrom([&](char* out, int capacity) { life_suite_announcement(i, out, capacity); }));
        return heard;
    }
    std::string ShownText(const TEdit& edit) override {
        return TextFrom([&](char* out, int capacity) { life_suite_value(ElementOfControl(edit), out, capacity); });
    }
    int ShownItem(const TRadioGroup& group) override { return life_suite_checked(ElementOfControl(group)); }
    int ShownPosition(const TTrackBar& bar) override {
        // The element's value must start with a number: std::stoi throws on an empty or other
        // text.
        return std::stoi(
            TextFrom([&](char* out, int capacity) { life_suite_value(ElementOfControl(bar), out, capacity); }));
    }
    std::optional<int> ShownThumbLength(const TTrackBar& bar) override {
        return life_suite_thumb_length(ElementOfControl(bar));
    }
    TColor ShownPixel(int x, int y) override {
        return static_cast<TColor>(life_suite_pixel(ElementOfControl(form_), x, y));
    }
    std::optional<ReadGraphic> FindGraphic(const std::string& name) override {
        int bounds[4] = {};
        const int kind = life_suite_graphic(ElementOfControl(form_), name.c_str(), bounds);
        if (kind == 0) return std::nullopt;
        // Kind 0 has returned above, so the flag separates kind 1 from every other kind found.
        return ReadGraphic{kind == 1, {bounds[0], bounds[1], bounds[2], bounds[3]}};
    }
    std::string AccessibleName(const TWinControl& control) override {
        return TextFrom([&](char* out, int capacity) { life_suite_label(ElementOfControl(control), out, capacity); });
    }
    std::optional<std::string> LastOffered() override {
        bool offered = false;
        std::string name = TextFrom([&](char* out, int capacity) { offered = life_suite_offered(out, capacity) != 0; });
        if (!offered) return std::nullopt;
        return name;
    }

private:
    // The program takes what the page queued, as its message loop does.
    static void Handle() { Application->ProcessMessages(); }

    // Held by reference, so the form must outlive the driver.
    TTestForm& form_;
};

}  // namespace

// The class is local to this file, so other files get the driver through this function and see
// only a BackendDriver.
std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm& form) { return std::make_unique<WebPageDriver>(form); }
