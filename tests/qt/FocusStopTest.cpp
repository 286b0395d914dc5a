#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/Keys.h"
#include "platform/qt/QtFocusStop.h"
#include "tests/qt/QtFixture.h"

// What Qt alone has of the focus stop; the rest of it is the backend suite's (tests/backend).
namespace {

class FocusStopTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        TPaintBox& box = *Form().PaintBoxFront;
        box.OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys_.push_back({key, shift}); };
        Form().SetFocusStop(box, {.Columns = 20, .Rows = 20, .Hint = "Arrows move"});
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        stop_ = Window()->findChild<QtFocusStop*>();
        ASSERT_NE(stop_, nullptr);
        stop_->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == stop_; }, 2000));
    }
    std::vector<std::pair<int, TShiftState>> keys_;
    QtFocusStop* stop_ = nullptr;
};

}  // namespace

// Qt tells the keypad's Enter from Return; the stop takes both as Return.
TEST_F(FocusStopTest, TheKeypadsEnterIsReturn) {
    QTest::keyClick(stop_, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(keys_, (std::vector<std::pair<int, TShiftState>>{{vkReturn, 0}}));
}

// Orca reads a table's size and a cell's place from Qt's table interfaces (Where Am I says
// "column 3 of 20 row 2 of 20"), and walks to the cell through the window.
TEST_F(FocusStopTest, TheStopIsATableThatAScreenReaderFindsFromTheWindowWithTheItemAsItsFocusedCell) {
    Form().SetFocusItem({.Bounds = {8, 4, 12, 8}, .Text = "Column 2, row 1, alive", .Column = 2, .Row = 1});
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(stop_);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    EXPECT_NE(window->indexOfChild(grid), -1);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 20);
    EXPECT_EQ(table->rowCount(), 20);

    QAccessibleInterface* cell = grid->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "Column 2, row 1, alive");
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_EQ(grid->indexOfChild(cell), 0);
    EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
    EXPECT_EQ(table->cellAt(1, 2), cell);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);

    // A toggle is a new cell at the same place, which takes the focus; the old one is left.
    Form().SetFocusItem({.Bounds = {8, 4, 12, 8}, .Text = "Column 2, row 1, dead", .Column = 2, .Row = 1});
    QAccessibleInterface* toggled = grid->focusChild();
    ASSERT_NE(toggled, nullptr);
    EXPECT_NE(toggled, cell);
    EXPECT_EQ(toggled->text(QAccessible::Name), "Column 2, row 1, dead");
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(grid->indexOfChild(cell), -1);
}
