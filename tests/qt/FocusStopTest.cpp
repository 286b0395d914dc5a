#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "platform/qt/QtFocusStop.h"
#include "tests/qt/QtFixture.h"

namespace {

class FocusStopTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        TPaintBox& box = *Form().PaintBoxFront;
        box.OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys_.push_back({key, shift}); };
        box.OnEnter = [this](TObject*) { ++entered_; };
        box.OnExit = [this](TObject*) { ++left_; };
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>&) {
            commands_.push_back(command);
        };
        Form().SetFocusStop(box);
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        stop_ = Window()->findChild<QtFocusStop*>();
        ASSERT_NE(stop_, nullptr);
    }
    bool Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 2000);
    }
    std::vector<std::pair<int, TShiftState>> keys_;
    std::vector<FormCommand> commands_;
    int entered_ = 0;
    int left_ = 0;
    QtFocusStop* stop_ = nullptr;
};

}  // namespace

TEST_F(FocusStopTest, TabFromTheLastControlAndShiftTabFromTheFirstReachTheStop) {
    const auto radios = WidgetOf(*Form().RadioGroupPick)->findChildren<QAbstractButton*>();
    ASSERT_TRUE(Focus(WidgetOf(*Form().ButtonAct)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), stop_);
    EXPECT_EQ(entered_, 1);
    EXPECT_TRUE(Form().FocusStopFocused());
    QTest::keyClick(stop_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), radios[0]) << "Tab goes on from the stop to the first control";
    EXPECT_EQ(left_, 1);
    QTest::keyClick(radios[0], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), stop_);
}

TEST_F(FocusStopTest, TheStopKeepsItsKeysAndCopyIsTheFormsCommand) {
    ASSERT_TRUE(Focus(stop_));
    QTest::keyClick(stop_, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(stop_, Qt::Key_Home);
    QTest::keyClick(stop_, Qt::Key_Space);
    QTest::keyClick(stop_, Qt::Key_Return);
    QTest::keyClick(stop_, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(stop_, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(stop_, Qt::Key_PageUp);
    EXPECT_EQ(keys_, (std::vector<std::pair<int, TShiftState>>{
                         {vkLeft, ssCtrl}, {vkHome, 0}, {vkSpace, 0}, {vkReturn, 0}, {vkReturn, 0}}));
    EXPECT_EQ(commands_, std::vector<FormCommand>{FormCommand::Copy});
}

TEST_F(FocusStopTest, TheFocusedCellIsTheStopsAccessibleNameAtItsPlace) {
    ASSERT_TRUE(Focus(stop_));
    Form().SetFocusItem({8, 4, 12, 8}, "Column 2, row 1, alive");
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(stop_);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "Column 2, row 1, alive");
    EXPECT_TRUE(cell->state().focused);
    const QRect box(TTestForm::BoxRect.Left + 8, TTestForm::BoxRect.Top + 4, 4, 4);
    EXPECT_EQ(cell->rect(), QRect(Window()->mapToGlobal(box.topLeft()), box.size()));
    // It is found from the window, as a screen reader walks the tree.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    EXPECT_NE(window->indexOfChild(cell), -1);
}
