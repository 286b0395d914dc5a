/*
 * Drives the form's ordinary controls as a user would and checks both directions: input from the
 * platform must change the control, and a change by the program must show on the platform. Presses
 * and throwing handlers run once for each entry of the lists in EventCases, which also holds their
 * checks; here they are only given a way to press or click. The other cases act through the driver
 * and read the result back from the form, the driver or both.
 */
#include <cmath>

#include "tests/backend/BackendCase.h"
#include "tests/platform/EventCases.h"

namespace {

class PressCase : public BackendCase, public ::testing::WithParamInterface<EventCases::Press> {};

TEST_P(PressCase, GoesToTheTopmostGraphicControlUnderThePixelOfThePointInItsCoordinates) {
    LIFE_UNLESS_DRIVEN(Duty::Presses);
    const EventCases::Press& press = GetParam();
    // A fractional coordinate differs from its floor, as 10.5 does from 10. Where the driver
    // cannot press between pixels such a case is skipped, and a skipped case does not count for
    // its duty.
    if (!Driver().PressesBetweenPixels() && (press.X != std::floor(press.X) || press.Y != std::floor(press.Y)))
        GTEST_SKIP() << "the window under test lies on a screen of whole design pixels: no press falls between them";
    // The shared check decides where to press and what to expect; the lambda is the only part that
    // goes through the backend.
    EventCases::CheckPress(GetParam(), Form(),
                           [&](double x, double y, TMouseButton button) { Driver().Press(x, y, button); });
}

INSTANTIATE_TEST_SUITE_P(Presses, PressCase, ::testing::ValuesIn(EventCases::Presses()),
                         EventCases::Name<EventCases::Press>);

class HandlerErrorCase : public BackendCase, public ::testing::WithParamInterface<EventCases::Throw> {};

TEST_P(HandlerErrorCase, IsShownWithItsMessageAndTheProgramGoesOn) {
    LIFE_UNLESS_DRIVEN(Duty::HandlerErrors);
    // The fixture's errors_ is handed over along with the click, so the check can compare what was
    // reported with what the handler threw.
    EventCases::CheckThrow(GetParam(), Form(), errors_, [&] { Driver().Click(*Form().ButtonAct); });
}

INSTANTIATE_TEST_SUITE_P(Throws, HandlerErrorCase, ::testing::ValuesIn(EventCases::Throws()),
                         EventCases::Name<EventCases::Throw>);

using InputCase = BackendCase;

TEST_F(InputCase, TheShownFormSaysSoAndShowsItsColourWhereNothingCovers) {
    LIFE_UNLESS_DRIVEN(Duty::FormWindow);
    EXPECT_TRUE(Form().Showing());
    // The colour is waited for, since the form may report itself shown before its picture is on
    // the screen.
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().ShownPixel(5, 190) == clGray; }));
}

TEST_F(InputCase, AClickOnTheButtonClicksItOnce) {
    LIFE_UNLESS_DRIVEN(Duty::Buttons);
    Driver().Click(*Form().ButtonAct);
    EXPECT_EQ(Form().Clicks, 1);
}

TEST_F(InputCase, TypingIntoAnEditBoxChangesItsTextAndTheProgramsTextShowsWithTheFrame) {
    LIFE_UNLESS_DRIVEN(Duty::EditTexts);
    TEdit& edit = *Form().EditInGroup;
    edit.SetText("12");
    // The program's text reaches the platform's edit box with the frame, so the pending changes
    // are shown before it is read back.
    Application->ShowPendingChanges(true);
    EXPECT_EQ(Driver().ShownText(edit), "12");
    // The typed 3 goes after the 12 already there, giving 123 in the control and on the platform
    // alike.
    Driver().Type(edit, "3");
    EXPECT_EQ(edit.Text(), "123");
    EXPECT_EQ(Driver().ShownText(edit), "123");
}

TEST_F(InputCase, ARadioItemChosenIsTheGroupsAndTheProgramsChoiceIsShown) {
    LIFE_UNLESS_DRIVEN(Duty::RadioItems);
    TRadioGroup& group = *Form().RadioGroupPick;
    // The group starts with its first item chosen, so choosing item 2 is a real change.
    EXPECT_EQ(Driver().ShownItem(group), 0);
    Driver().Choose(group, 2);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(Driver().ShownItem(group), 2);
    group.SetItemIndex(1);
    EXPECT_EQ(Driver().ShownItem(group), 1);
    // An index of -1 means no item is chosen, and the platform must be able to show that state
    // too.
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(Driver().ShownItem(group), -1);
}

// Design: the group (tab order 0) holds the radio group, the edit and the track bar, then the button.
// Each Tab moves the focus one stop on, to the next control and to none other, round to the first.
TEST_F(InputCase, TheTabKeyFollowsTheDesignsTabOrderIntoGroupsAndOut) {
    LIFE_UNLESS_DRIVEN(Duty::TabChain);
    const std::vector<TWinControl*> chain{Form().RadioGroupPick, Form().EditInGroup, Form().TrackBarSpeed,
                                          Form().ButtonAct};
    // Collects every control of the chain that claims the focus rather than the first one found,
    // so two claiming it at once, or none, differs from the expected list of one.
    const auto focused = [&] {
        std::vector<TWinControl*> holding;
        for (TWinControl* control : chain)
            if (Driver().HasFocus(*control)) holding.push_back(control);
        return holding;
    };
    Driver().Focus(*chain.front());
    ASSERT_TRUE(HandleMessagesUntil([&] { return focused() == std::vector<TWinControl*>{chain.front()}; }));
    for (std::size_t tab = 1; tab <= chain.size(); ++tab) {
        Driver().PressTab();
        // The remainder closes the circle: Tab 1 leads to chain[1], the edit, and Tab 4 to chain[4
        // % 4], the radio group again.
        const std::vector<TWinControl*> expected{chain[tab % chain.size()]};
        // The result is left aside on purpose: the comparison below repeats the condition and, on
        // failure, prints which controls hold the focus.
        HandleMessagesUntil([&] { return focused() == expected; }, 2000);
        EXPECT_EQ(focused(), expected) << "after Tab " << tab;
        // No focus stop was set in this case, so the chain must not pass through one.
        EXPECT_FALSE(Driver().StopHasFocus()) << "after Tab " << tab;
    }
}

TEST_F(InputCase, AControlsNameIsWhatAScreenReaderReads) {
    LIFE_UNLESS_DRIVEN(Duty::AccessibleNames);
    Form().EditInGroup->SetAccessibleName("Generations");
    Form().TrackBarSpeed->SetAccessibleName("Speed");
    EXPECT_EQ(Driver().AccessibleName(*Form().EditInGroup), "Generations");
    EXPECT_EQ(Driver().AccessibleName(*Form().TrackBarSpeed), "Speed");
}

TEST_F(InputCase, AShownLabelIsReadAsTextByItsNameAtItsPlaceAndAHiddenOneNot) {
    LIFE_UNLESS_DRIVEN(Duty::GraphicDescriptions);
    EXPECT_FALSE(Driver().FindGraphic("2x").has_value()) << "the label over the paint boxes starts hidden";
    Form().LabelOver->SetVisible(true);
    std::optional<BackendDriver::ReadGraphic> read;
    // The assignment inside the condition keeps the last graphic read for the checks that follow.
    EXPECT_TRUE(HandleMessagesUntil([&] { return (read = Driver().FindGraphic("2x")).has_value(); }));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->IsText);
    EXPECT_EQ(read->Bounds, TTestForm::LabelRect);
    const std::optional<BackendDriver::ReadGraphic> inGroup = Driver().FindGraphic("Inside");
    ASSERT_TRUE(inGroup.has_value()) << "a label in a group";
    EXPECT_TRUE(inGroup->IsText);
}

TEST_F(InputCase, ALabelsNewNameIsReadInsteadOfItsOldOne) {
    LIFE_UNLESS_DRIVEN(Duty::GraphicDescriptions);
    // The old name must be found first, or its absence at the end would prove nothing.
    ASSERT_TRUE(Driver().FindGraphic("Inside").has_value());
    Form().LabelInGroup->SetAccessibleName("Outside");
    // Once the new name is read, the old one must be gone at once; no further wait is allowed for
    // it.
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().FindGraphic("Outside").has_value(); }));
    EXPECT_FALSE(Driver().FindGraphic("Inside").has_value());
}

// The window stays until the handlers have returned; the run ends.
TEST_F(InputCase, TheUsersCloseOfTheMainFormEndsTheRunAndTheWindowStaysUntilThen) {
    LIFE_UNLESS_DRIVEN(Duty::CloseRequest);
    bool stillShown = false;
    // Posted before Run so that the request arrives while the loop is running. Showing is read in
    // the same task, right after the request, when the window must still be there.
    Platform().Post([&] {
        Driver().RequestClose();
        stillShown = Form().Showing();
    });
    // Returns only if the close ends the run; otherwise the case would hang here rather than fail.
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(stillShown);
}

}  // namespace
