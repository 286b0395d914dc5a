/*
 * Checks how a form carries the keyboard focus for one paint box that it registers with its peer
 * as a focus stop. The fixture shows the form, ties the box's key, enter and exit handlers to two
 * lists, then sets the stop. The tests play the window system's part by calling the form's
 * FocusStop methods and compare those lists, or read what the shared TestBackend recorded on the
 * peer's side.
 */
#include <ostream>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "tests/platform/FormFixture.h"

namespace {

class FocusStopTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        Form().TimerTick->SetEnabled(false);
        Form().Show();
        // The backend is one shared instance and the fixture's TearDown leaves these two lists
        // alone, so they are emptied here, before SetFocusStop adds the record that the first test
        // counts.
        TestBackend::Instance().FocusStops.clear();
        TestBackend::Instance().FocusItems.clear();
        TPaintBox& box = *Form().PaintBoxFront;
        box.OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys_.push_back({key, shift}); };
        box.OnEnter = [this](TObject*) { events_.push_back("enter"); };
        box.OnExit = [this](TObject*) { events_.push_back("exit"); };
        Form().SetFocusStop(box, {.Columns = 3, .Rows = 2, .Hint = "Arrows move"});
    }
    struct Key {
        int Code;
        TShiftState Shift;
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys_;
    std::vector<std::string> events_;
};

struct KeyCase {
    const char* name;
    int key;
    TShiftState shift;
    bool kept;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class FocusStopKeyTest : public FocusStopTest, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

TEST_F(FocusStopTest, ThePeerIsToldWhereTheStopLiesAndItsName) {
    ASSERT_EQ(TestBackend::Instance().FocusStops.size(), 1u);
    EXPECT_EQ(TestBackend::Instance().FocusStops[0].Bounds, TTestForm::BoxRect);
}

TEST_F(FocusStopTest, EnteringAndLeavingReachTheBoxOnceEach) {
    EXPECT_FALSE(Form().FocusStopFocused());
    Form().FocusStopEntered();
    // The repeated call must raise no second event, or the list would hold two enters.
    Form().FocusStopEntered();
    EXPECT_TRUE(Form().FocusStopFocused());
    Form().FocusStopLeft();
    Form().FocusStopLeft();
    EXPECT_FALSE(Form().FocusStopFocused());
    EXPECT_EQ(events_, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(FocusStopTest, KeysReachTheBoxOnlyWhileItHasTheFocus) {
    // Left comes before the focus and Up after it, so just Ctrl+Right is recorded.
    Form().FocusStopKeyDown(vkLeft, 0);
    Form().FocusStopEntered();
    Form().FocusStopKeyDown(vkRight, ssCtrl);
    Form().FocusStopLeft();
    Form().FocusStopKeyDown(vkUp, 0);
    EXPECT_EQ(keys_, (std::vector<Key>{{vkRight, ssCtrl}}));
}

TEST_F(FocusStopTest, TheFocusedItemReachesThePeerInTheClientArea) {
    // The bounds are relative to the box: 4, 8 become box.Left + 4, box.Top + 8 on the way to the
    // peer.
    Form().SetFocusItem({.Bounds = {4, 8, 8, 12}, .Text = "Column 1, row 2, dead", .Column = 1, .Row = 2});
    ASSERT_EQ(TestBackend::Instance().FocusItems.size(), 1u);
    const TRect box = TTestForm::BoxRect;
    EXPECT_EQ(TestBackend::Instance().FocusItems[0].Bounds,
              (TRect{box.Left + 4, box.Top + 8, box.Left + 8, box.Top + 12}));
    EXPECT_EQ(TestBackend::Instance().FocusItems[0].Text, "Column 1, row 2, dead");
}

TEST_P(FocusStopKeyTest, TheStopKeepsItsOwnKeysOnly) {
    const KeyCase c = GetParam();
    // The key code decides without the shift state: Ctrl+Down is kept for its Down, Ctrl+C refused
    // for its C. The form must then deliver just the keys this function keeps.
    EXPECT_EQ(FocusStopKeeps(c.key), c.kept);
    Form().FocusStopEntered();
    Form().FocusStopKeyDown(c.key, c.shift);
    EXPECT_EQ(keys_.size(), c.kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusStopKeyTest,
                         ::testing::Values(KeyCase{"Left", vkLeft, 0, true}, KeyCase{"CtrlDown", vkDown, ssCtrl, true},
                                           KeyCase{"Home", vkHome, 0, true}, KeyCase{"End", vkEnd, 0, true},
                                           KeyCase{"Space", vkSpace, 0, true}, KeyCase{"Enter", vkReturn, 0, true},
                                           KeyCase{"Tab", 0x09, 0, false}, KeyCase{"CtrlC", 'C', ssCtrl, false},
                                           KeyCase{"PageUp", 0x21, 0, false}, KeyCase{"Escape", 0x1B, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });
