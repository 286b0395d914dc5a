#include <string>
#include <vector>

#include "tests/backend/BackendCase.h"

namespace {

// The test window's world view as the form's focus stop, a grid of 20 x 20 cells of 4 pixels.
class ScreenReaderCase : public BackendCase {
protected:
    void SetUp() override {
        BackendCase::SetUp();
        Form().SetFocusStop(*Form().PaintBoxFront, {.Columns = 20, .Rows = 20, .Hint = "Arrows move"});
    }
    static FocusItem Cell(int column, int row, const std::string& text) {
        return {
            .Bounds = {4 * column, 4 * row, 4 * column + 4, 4 * row + 4}, .Text = text, .Column = column, .Row = row};
    }
};

// Moves to a new cell, wrapping to the other edge, and a toggle of the same cell: each time the
// reader finds the grid whole and the new item as its focused cell.
TEST_F(ScreenReaderCase, TheStopIsAGridWhoseFocusedCellIsTheItem) {
    LIFE_UNLESS_DRIVEN(Duty::FocusGrid);
    Driver().FocusStop();
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().StopHasFocus(); }));
    for (const FocusItem& item : {Cell(2, 1, "Column 2, row 1, alive"), Cell(3, 1, "Column 3, row 1, dead"),
                                  Cell(3, 1, "Column 3, row 1, alive"), Cell(19, 0, "Column 19, row 0, dead")}) {
        Form().SetFocusItem(item);
        std::optional<BackendDriver::ReadGrid> grid;
        EXPECT_TRUE(HandleMessagesUntil([&] {
            grid = Driver().FocusGrid();
            return grid && grid->CellName == item.Text;
        })) << item.Text;
        if (!grid) continue;
        EXPECT_EQ(grid->Name, Form().PaintBoxFront->AccessibleName());
        EXPECT_EQ(grid->Columns, 20);
        EXPECT_EQ(grid->Rows, 20);
        EXPECT_EQ(grid->CellColumn, item.Column) << item.Text;
        EXPECT_EQ(grid->CellRow, item.Row) << item.Text;
    }
}

// Each message is told in its order, and the focus stays where it was.
TEST_F(ScreenReaderCase, AnnouncementsAreToldInTurnWithoutMovingTheFocus) {
    LIFE_UNLESS_DRIVEN(Duty::Announcements);
    Driver().Focus(*Form().ButtonAct);
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().HasFocus(*Form().ButtonAct); }));
    const std::vector<std::string> told{"Iterations 1, population 5", "Iterations 2, population 5", "Counted: block 1"};
    for (const std::string& text : told) Form().Announce(text);
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().Announcements().size() >= told.size(); }));
    EXPECT_EQ(Driver().Announcements(), told);
    EXPECT_TRUE(Driver().HasFocus(*Form().ButtonAct));
}

}  // namespace
