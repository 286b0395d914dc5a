/*
 * Checks a paint box made the form's focus stop: how the focus comes to it and leaves, which keys
 * it keeps, and what a screen reader is told of its focused item. The fixture's handlers write
 * down what reaches the form, and each case acts through the driver, lets messages be handled
 * until the effect shows, and then compares both sides, the platform's and the form's.
 */
#include <utility>
#include <vector>

#include "platform/Keys.h"
#include "tests/backend/BackendCase.h"

namespace {

// Windows virtual-key codes of keys the stop does not keep, which Keys.h leaves unnamed.
constexpr int vkPageUp = 0x21;
// A letter key's virtual-key code is its capital letter, so the character serves as the code.
constexpr int vkC = 'C';

// The test window's world view made the form's focus stop, and what reaches the form from it.
class FocusStopCase : public BackendCase {
protected:
    // The base set-up goes first, since the handlers are hung on the form it provides. They
    // capture this fixture and write into its fields.
    void SetUp() override {
        BackendCase::SetUp();
        TPaintBox& box = *Form().PaintBoxFront;
        box.OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys_.push_back({key, shift}); };
        box.OnEnter = [this](TObject*) { ++entered_; };
        box.OnExit = [this](TObject*) { ++left_; };
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>&) {
            commands_.push_back(command);
        };
        // Twenty columns and rows fit the 4-pixel cells used for the items below: the last row
        // starts at 19 * 4 = 76.
        Form().SetFocusStop(box, {.Columns = 20, .Rows = 20, .Hint = "Arrows move"});
    }

    std::vector<std::pair<int, TShiftState>> keys_;
    std::vector<FormCommand> commands_;
    int entered_ = 0;
    int left_ = 0;
};

TEST_F(FocusStopCase, TabFromTheLastControlReachesTheStopAndGoesOnToTheFirst) {
    LIFE_UNLESS_DRIVEN(Duty::FocusStop);
    Driver().Focus(*Form().ButtonAct);
    // The focus must have settled on the button before Tab is pressed, or the key would start from
    // somewhere else; hence an assertion that ends the case.
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().HasFocus(*Form().ButtonAct); }));
    Driver().PressTab();
    // The platform's focus and the form's own idea of it are two things, and the wait ends only
    // when both agree.
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().StopHasFocus() && Form().FocusStopFocused(); }));
    EXPECT_EQ(entered_, 1);
    Driver().PressTab();
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().HasFocus(*Form().RadioGroupPick); }))
        << "Tab goes on from the stop to the first control";
    // Waited for apart from the radio group's focus, so the case does not depend on which of the
    // two is seen first. Only then is the count of exits read.
    EXPECT_TRUE(HandleMessagesUntil([&] { return !Form().FocusStopFocused(); }));
    EXPECT_EQ(left_, 1);
}

TEST_F(FocusStopCase, ShiftTabFromTheFirstControlReachesTheStop) {
    LIFE_UNLESS_DRIVEN(Duty::FocusStop);
    Driver().Focus(*Form().RadioGroupPick);
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().HasFocus(*Form().RadioGroupPick); }));
    Driver().PressShiftTab();
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().StopHasFocus() && Form().FocusStopFocused(); }));
    EXPECT_EQ(entered_, 1);
}

TEST_F(FocusStopCase, TheFocusLeavingTheStopReachesTheForm) {
    LIFE_UNLESS_DRIVEN(Duty::FocusStop);
    Driver().FocusStop();
    // Without this wait the stop might not yet be focused, and the condition after the move would
    // hold before anything had happened.
    ASSERT_TRUE(HandleMessagesUntil([&] { return Form().FocusStopFocused(); }));
    Driver().Focus(*Form().ButtonAct);
    EXPECT_TRUE(HandleMessagesUntil([&] { return !Form().FocusStopFocused(); }));
    EXPECT_FALSE(Driver().StopHasFocus());
    EXPECT_EQ(left_, 1);
}

// The keys it keeps reach the world view; Ctrl+C is the form's Copy as on a button, and Page Up,
// which it does not keep, reaches neither.
TEST_F(FocusStopCase, TheStopKeepsItsKeysAndTheOthersGoOnAsBefore) {
    LIFE_UNLESS_DRIVEN(Duty::FocusStop);
    Driver().FocusStop();
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().StopHasFocus(); }));
    // Each key comes with whether Ctrl is held. Left has it, to show that the shift state travels
    // with a kept key.
    for (const auto& [key, ctrl] : std::vector<std::pair<int, bool>>{{vkLeft, true},
                                                                     {vkHome, false},
                                                                     {vkEnd, false},
                                                                     {vkSpace, false},
                                                                     {vkReturn, false},
                                                                     {vkC, true},
                                                                     {vkPageUp, false}})
        Driver().PressFocusedKey(key, ctrl);
    // Compared as a whole, so a key missing, doubled or out of order fails too. Seven were pressed
    // and five are expected: Ctrl+C and Page Up are absent.
    EXPECT_EQ(keys_, (std::vector<std::pair<int, TShiftState>>{
                         {vkLeft, ssCtrl}, {vkHome, 0}, {vkEnd, 0}, {vkSpace, 0}, {vkReturn, 0}}));
    EXPECT_EQ(commands_, std::vector<FormCommand>{FormCommand::Copy});
    EXPECT_TRUE(Driver().StopHasFocus()) << "no key the stop keeps moves the focus";
}

TEST_F(FocusStopCase, TheFocusedItemsNameAndPlaceReachTheScreenReader) {
    LIFE_UNLESS_DRIVEN(Duty::FocusItem);
    Driver().FocusStop();
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().StopHasFocus(); }));
    // A move, a move across the box, and a toggle: a new text in the same place.
    for (const auto& said : std::vector<std::pair<TRect, std::string>>{{{8, 4, 12, 8}, "Column 2, row 1, alive"},
                                                                       {{0, 76, 4, 80}, "Column 0, row 19, dead"},
                                                                       {{0, 76, 4, 80}, "Column 0, row 19, alive"}}) {
        const TRect& place = said.first;
        const std::string& text = said.second;
        // The place is in the box's own pixels, and a cell is 4 of them wide and high: Left 8 and
        // Top 4 give column 2, row 1.
        Form().SetFocusItem({.Bounds = place, .Text = text, .Column = place.Left / 4, .Row = place.Top / 4});
        std::optional<BackendDriver::ReadItem> item;
        // The item is read afresh on each try and kept outside the lambda, so the last one read is
        // still there for the check of its bounds. Waiting for the name also tells the new item
        // from the one before.
        EXPECT_TRUE(HandleMessagesUntil([&] {
            item = Driver().FocusItem();
            return item && item->Name == text;
        })) << text;
        // With no item read there are no bounds to compare; the failure is already noted, and the
        // next item still gets its turn.
        if (!item) continue;
        const TRect& box = TTestForm::BoxRect;
        // The driver reads bounds in the window's coordinates, so the box's left and top are added
        // to the place within it.
        EXPECT_EQ(item->Bounds,
                  (TRect{box.Left + place.Left, box.Top + place.Top, box.Left + place.Right, box.Top + place.Bottom}))
            << text;
    }
}

}  // namespace
