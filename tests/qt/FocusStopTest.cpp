/*
 * Sends real key events to the Qt widget behind a form's focus stop and reads that widget through
 * Qt's accessibility interfaces. The set-up gives the front paint box the stop and waits until the
 * stop widget holds the focus; the keys the paint box then receives gather in keys_ for the key
 * test to compare.
 */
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
        Form().SetFocusStop(box);
        Window()->activateWindow();
        // Qt gives the focus only within an active window, so activation is awaited before the
        // stop asks for it.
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

TEST_F(FocusStopTest, TheStopIsAFocusedCellThatAScreenReaderFindsFromTheWindow) {
    Form().SetFocusItem({8, 4, 12, 8}, "Column 2, row 1, alive");
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(stop_);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_TRUE(cell->state().focused);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    // indexOfChild returns -1 for anything but a direct child.
    EXPECT_NE(window->indexOfChild(cell), -1);
}
