#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "tests/qt/QtFixture.h"

namespace {

// The Qt backend's clipboard and its keys with Ctrl; the drops and file dialogs are the backend
// suite's (tests/backend).
class PatternTransferTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        Form().OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys.emplace_back(key, shift); };
    }
    static Backend& Platform() { return Application->PlatformBackend(); }

    std::vector<std::pair<int, TShiftState>> keys;
};

TEST_F(PatternTransferTest, TheClipboardCarriesTextBothWays) {
    const std::string text = "#N Glider \xC3\xBC\nx = 3, y = 3\nbo$2bo$3o!\n";
    Platform().SetClipboardText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    QGuiApplication::clipboard()->setText(QStringLiteral("x = 1, y = 1\no!"));
    EXPECT_EQ(Platform().ClipboardText(), std::optional<std::string>("x = 1, y = 1\no!"));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(Platform().ClipboardText(), std::nullopt);
}

TEST_F(PatternTransferTest, KeysWithCtrlReachTheFormUnlessAnEditBoxKeepsThem) {
    QWidget* button = WidgetOf(*Form().ButtonAct);
    QWidget* edit = WidgetOf(*Form().EditInGroup);
    QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_V);  // without Ctrl: no shortcut
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    const std::vector<std::pair<int, TShiftState>> expected = {
        {'C', ssCtrl}, {'V', ssCtrl | ssShift}, {'O', ssCtrl}, {'S', ssCtrl}};
    EXPECT_EQ(keys, expected);
}

}  // namespace
