/*
 * Checks what Qt's accessibility interface reports for the test form's edit box: its attribute
 * runs, its text by range and its selection. Each test first puts a text in through the form's
 * control and waits until the native line edit holds it, then asks the interface about that
 * widget. The window and the lookup of widgets come from QtFixture.
 */
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>

#include "platform/TEdit.h"
#include "tests/qt/QtFixture.h"

// What a screen reader reads of an edit box through Qt's text interface, which Orca 43 reads
// short when the attribute runs are empty.
namespace {

class EditAccessibleTest : public QtFixture {
protected:
    QLineEdit* Edit() { return qobject_cast<QLineEdit*>(WidgetOf(*Form().EditInGroup)); }
    QAccessibleTextInterface* Text() {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Edit());
        return box != nullptr ? box->textInterface() : nullptr;
    }
    // A failed assertion here leaves only this helper, and the calling test goes on. The wait lets
    // the text reach the widget through the event loop, for at most two seconds.
    void Show(const std::string& text) {
        Form().EditInGroup->SetText(text);
        Application->ProcessMessages();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit()->text().toStdString() == text; }, 2000));
    }
};

struct RunCase {
    const char* name;
    std::string text;
    int offset;
    int start;  // of the run the offset lies in; -1: no run
    int end;
};

// GoogleTest finds this by its name and prints the case's name for the parameter.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class EditAttributeRunTest : public EditAccessibleTest, public ::testing::WithParamInterface<RunCase> {};

}  // namespace

TEST_P(EditAttributeRunTest, TheWholeTextIsOneRun) {
    const RunCase c = GetParam();
    Show(c.text);
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    // Neither value is expected in any case, so a call that leaves the outputs untouched fails.
    int start = -2;
    int end = -2;
    text->attributes(c.offset, &start, &end);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
}

// The offset just past the last character still belongs to the run: 4 in "4924" gives 0 to 4.
// Further out, as 5 in "12", or below zero, both ends are -1. An empty text has an empty run at 0,
// not a missing one.
INSTANTIATE_TEST_SUITE_P(Runs, EditAttributeRunTest,
                         ::testing::Values(RunCase{"FirstDigit", "4924", 0, 0, 4},
                                           RunCase{"LastDigit", "4924", 3, 0, 4}, RunCase{"AtTheEnd", "4924", 4, 0, 4},
                                           RunCase{"SingleDigit", "3", 0, 0, 1}, RunCase{"Empty", "", 0, 0, 0},
                                           RunCase{"BeyondTheEnd", "12", 5, -1, -1},
                                           RunCase{"Negative", "12", -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end offset is exclusive, so 1 to 3 reads "92". An end of -1 means the end of the text, an
// end of 99 is cut to the length, and a start behind the end reads nothing.
TEST_F(EditAccessibleTest, TheTextReadsWholeAndInPartsWithinItsBounds) {
    Show("4924");
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, -1), "4924");
    EXPECT_EQ(text->text(0, 4), "4924");
    EXPECT_EQ(text->text(1, 3), "92");
    EXPECT_EQ(text->text(2, 99), "24");
    EXPECT_EQ(text->text(3, 1), "");
}

// A Tab selects the text as the focus comes, but only once Qt has told the focus.
TEST_F(EditAccessibleTest, ATabSelectsTheTextOnceTheFocusIsTold) {
    Show("4924");
    // A widget gets the keyboard focus only in an active window, so the test waits for that before
    // it sets the focus.
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    Edit()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(Edit()->hasSelectedText()) << "selected before the focus event";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit()->hasSelectedText(); }, 2000));
    int start = -1;
    int end = -1;
    Text()->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
}
