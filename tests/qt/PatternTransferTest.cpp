#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "tests/qt/QtFixture.h"

namespace {

// The Qt backend's ways for patterns in and out: its clipboard, file dialogs, keys and drops.
class PatternTransferTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        Form().OnKeyDown = [this](TObject*, int key, TShiftState shift) { keys.emplace_back(key, shift); };
        Form().OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { drops.push_back(files); };
    }
    static Backend& Platform() { return Application->PlatformBackend(); }

    // Answers the next modal file dialog: chooses the file in the folder, or cancels when name is empty.
    static void AnswerDialog(const QString& folder, const QString& name) {
        QTimer::singleShot(0, [=] { AnswerWhenShown(folder, name); });
    }

    // Looks again until the dialog shows; each try posts the next, so nothing holds on to itself.
    static void AnswerWhenShown(const QString& folder, const QString& name) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(10, [=] { AnswerWhenShown(folder, name); });
            return;
        }
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it, but checks the name in it
    }

    // Drags data onto the window and drops it there, as the window system reports it; whether the
    // window took the drag.
    bool Drop(QMimeData& data) {
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &drop);
        return drop.isAccepted();
    }

    std::vector<std::pair<int, TShiftState>> keys;
    std::vector<std::vector<std::string>> drops;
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

TEST_F(PatternTransferTest, LocalFilesDroppedOnTheWindowReachTheFormOnceTheDropIsOver) {
    const QString first = QDir::temp().filePath(QStringLiteral("a b.rle"));
    const QString second = QDir::temp().filePath(QStringLiteral("c.cells"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.org/x.rle")),
                   QUrl::fromLocalFile(second)});
    ASSERT_TRUE(Drop(files));
    EXPECT_TRUE(drops.empty()) << "handled inside the drop";
    QApplication::processEvents();
    EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{first.toStdString(), second.toStdString()}}));

    QMimeData text;
    text.setText(QStringLiteral("x = 1, y = 1\no!"));
    EXPECT_FALSE(Drop(text));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/x.rle"))});
    EXPECT_FALSE(Drop(remote));
    QApplication::processEvents();
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(PatternTransferTest, TheFileDialogsGiveTheChosenPathOrNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("glider.rle");
    QFile(QDir(folder.path()).filePath(name)).open(QIODevice::WriteOnly);

    AnswerDialog(folder.path(), name);
    EXPECT_EQ(Platform().OpenFileName(), QDir(folder.path()).filePath(name).toStdString());
    AnswerDialog(folder.path(), QString());
    EXPECT_EQ(Platform().OpenFileName(), std::nullopt);
    AnswerDialog(folder.path(), QStringLiteral("new.cells"));
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), QDir(folder.path()).filePath("new.cells").toStdString());
    AnswerDialog(folder.path(), QString());
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), std::nullopt);
}

}  // namespace
