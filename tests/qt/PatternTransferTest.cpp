/*
 * Checks how text and files pass between a form and the desktop through the Qt backend: clipboard,
 * standard keys, dropped files and file dialogs. Key presses and drags are sent to the widgets as
 * Qt events, and the form's two handlers note what arrives in raised and drops, which the tests
 * compare with what they expect. A file dialog holds up its caller, so its answer is put on a
 * timer before the call that opens it.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/FormCommand.h"
#include "tests/qt/QtFixture.h"

namespace {

struct Raised {
    FormCommand Command;
    // Empty when the command came with no text, which differs from text of zero length.
    std::optional<std::string> Pasted;
    bool operator==(const Raised&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Raised.
void PrintTo(const Raised& raised, std::ostream* out) {
    *out << "command " << static_cast<int>(raised.Command) << (raised.Pasted ? " pasting " + *raised.Pasted : "");
}

// Presses a key with its modifiers on the widget, as the keyboard delivers it.
void Press(QWidget* widget, QKeyCombination key) { QTest::keyClick(widget, key.key(), key.keyboardModifiers()); }

// The Qt backend's ways for patterns in and out: its clipboard, file dialogs, commands and drops.
class PatternTransferTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>& pasted) {
            raised.push_back({command, pasted});
        };
        Form().OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { drops.push_back(files); };
    }
    static Backend& Platform() { return Application->PlatformBackend(); }

    // Answers the next modal file dialog: chooses the file in the folder, or cancels when name is empty.
    static void AnswerDialog(const QString& folder, const QString& name) {
        // The timer can fire only once an event loop runs, which is the dialog's own loop. Call
        // this before opening the dialog, as the opening call does not return until the dialog
        // closes.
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
        // The folder is set first, because selectFile looks up a bare name in the dialog's current
        // directory.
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
        // A drag refused on entry gets no drop event, just as a window system would end it there.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &drop);
        return drop.isAccepted();
    }

    std::vector<Raised> raised;
    // One entry for each call of OnDropFiles, so a drop of two files adds one list of two.
    std::vector<std::vector<std::string>> drops;
};

TEST_F(PatternTransferTest, TheClipboardCarriesTextOutAndInWithThePaste) {
    // The bytes C3 BC are one letter in UTF-8, so the comparison also fails if the text is
    // converted in another encoding on its way to Qt.
    const std::string text = "#N Glider \xC3\xBC\nx = 3, y = 3\nbo$2bo$3o!\n";
    Platform().SetClipboardText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    QWidget* button = WidgetOf(*Form().ButtonAct);
    QGuiApplication::clipboard()->setText(QStringLiteral("x = 1, y = 1\no!"));
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    // With the clipboard cleared, the second paste must still raise the command, but with no text
    // at all rather than an empty string.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    const std::vector<Raised> expected = {{FormCommand::Paste, "x = 1, y = 1\no!"}, {FormCommand::Paste, std::nullopt}};
    EXPECT_EQ(raised, expected);
}

// Every key that the platform gives a command raises that command, whatever Qt has for this
// platform: Ctrl+C, Ctrl+Insert and the Copy key on X11, Cmd+C on a Mac.
struct StandardKeyCase {
    const char* Name;
    QKeySequence::StandardKey Keys;
    FormCommand Command;
};

class StandardKeyTest : public PatternTransferTest, public ::testing::WithParamInterface<StandardKeyCase> {};

TEST_P(StandardKeyTest, EachOfThePlatformsKeysRaisesTheCommand) {
    QGuiApplication::clipboard()->setText(QStringLiteral("x = 1, y = 1\no!"));
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(GetParam().Keys);
    // Without this check, a platform with no binding for the key would pass the loop below without
    // testing anything.
    ASSERT_FALSE(bindings.isEmpty());
    for (const QKeySequence& keys : bindings) {
        SCOPED_TRACE(keys.toString().toStdString());
        // Emptied for each binding, so that the size check below counts the commands of this key
        // press alone.
        raised.clear();
        // A key sequence can hold several strokes; the first one is what gets pressed.
        Press(WidgetOf(*Form().ButtonAct), keys[0]);
        // A fatal check, because the lines below index raised[0].
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].Command, GetParam().Command);
        // The clipboard was filled above, so Paste must carry text, and a command other than Paste
        // must carry none even then.
        EXPECT_EQ(raised[0].Pasted.has_value(), GetParam().Command == FormCommand::Paste);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, StandardKeyTest,
                         ::testing::Values(StandardKeyCase{"Copy", QKeySequence::Copy, FormCommand::Copy},
                                           StandardKeyCase{"Paste", QKeySequence::Paste, FormCommand::Paste},
                                           StandardKeyCase{"Open", QKeySequence::Open, FormCommand::Open},
                                           StandardKeyCase{"Save", QKeySequence::Save, FormCommand::Save}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where the focus is decides: an edit box keeps its copy and paste, other controls keep no command.
struct FocusCase {
    const char* Name;
    bool OnEdit;
    QKeyCombination Key;
    // Empty when the key must raise no command.
    std::optional<FormCommand> Command;
};

class FocusedKeyTest : public PatternTransferTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusedKeyTest, RaisesTheCommandUnlessTheFocusedControlKeepsIt) {
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    // The cast gives both arms of the conditional a common type; an edit box and a button are
    // otherwise unrelated classes to it.
    Press(WidgetOf(GetParam().OnEdit ? static_cast<TWinControl&>(*Form().EditInGroup) : *Form().ButtonAct),
          GetParam().Key);
    std::vector<FormCommand> commands;
    for (const Raised& r : raised) commands.push_back(r.Command);
    // The whole list is compared, so a command raised twice fails as surely as a wrong one.
    EXPECT_EQ(commands,
              GetParam().Command ? std::vector<FormCommand>{*GetParam().Command} : std::vector<FormCommand>{});
}

constexpr auto Ctrl = Qt::ControlModifier;

// Each case pairs a control with a key. Copy and paste raise nothing on the edit box, while Ctrl+O
// and Ctrl+S raise their commands there too. On the button, Ctrl+V with Shift added, a bare V and
// Ctrl+X stay without a command.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusedKeyTest,
    ::testing::Values(FocusCase{"ButtonCtrlC", false, Ctrl | Qt::Key_C, FormCommand::Copy},
                      FocusCase{"ButtonCtrlShiftV", false, Ctrl | Qt::ShiftModifier | Qt::Key_V, std::nullopt},
                      FocusCase{"ButtonV", false, QKeyCombination(Qt::Key_V), std::nullopt},
                      FocusCase{"ButtonCtrlX", false, Ctrl | Qt::Key_X, std::nullopt},
                      FocusCase{"ButtonCtrlShiftCIsNoLinkOnTheDesktop", false, Ctrl | Qt::ShiftModifier | Qt::Key_C,
                                std::nullopt},
                      FocusCase{"EditCtrlC", true, Ctrl | Qt::Key_C, std::nullopt},
                      FocusCase{"EditCtrlV", true, Ctrl | Qt::Key_V, std::nullopt},
                      FocusCase{"EditShiftInsert", true, Qt::ShiftModifier | Qt::Key_Insert, std::nullopt},
                      FocusCase{"EditCtrlO", true, Ctrl | Qt::Key_O, FormCommand::Open},
                      FocusCase{"EditCtrlS", true, Ctrl | Qt::Key_S, FormCommand::Save}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PatternTransferTest, TheWindowItselfRaisesCommands) {
    // The key goes straight to the window's widget, so no child control has a part in it.
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(raised, (std::vector<Raised>{{FormCommand::Save, std::nullopt}}));
}

TEST_F(PatternTransferTest, LocalFilesDroppedOnTheWindowReachTheFormOnceTheDropIsOver) {
    const QString first = QDir::temp().filePath(QStringLiteral("a b.rle"));
    const QString second = QDir::temp().filePath(QStringLiteral("c.cells"));
    QMimeData files;
    // The web address sits between the two local files: it must be left out, and the files around
    // it must keep their order.
    files.setUrls({QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.org/x.rle")),
                   QUrl::fromLocalFile(second)});
    ASSERT_TRUE(Drop(files));
    EXPECT_TRUE(drops.empty()) << "handled inside the drop";
    // The form hears of the files only when the event loop runs, after the drop event has
    // returned.
    QApplication::processEvents();
    EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{first.toStdString(), second.toStdString()}}));

    QMimeData text;
    text.setText(QStringLiteral("x = 1, y = 1\no!"));
    EXPECT_FALSE(Drop(text));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/x.rle"))});
    // With no local file among the addresses, the drag itself is refused, unlike the mixed list
    // above.
    EXPECT_FALSE(Drop(remote));
    // The loop runs once more, so that a list posted by mistake would show up in the count.
    QApplication::processEvents();
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(PatternTransferTest, TheFileDialogsGiveTheChosenPathOrNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("glider.rle");
    // Opening the temporary QFile for writing creates an empty file, and its destructor closes it.
    // The name chosen for opening therefore exists, while new.cells, chosen for saving below, does
    // not.
    QFile(QDir(folder.path()).filePath(name)).open(QIODevice::WriteOnly);

    AnswerDialog(folder.path(), name);
    EXPECT_EQ(Platform().OpenFileName(), QDir(folder.path()).filePath(name).toStdString());
    // An empty name makes the helper reject the dialog, which must come back as no path rather
    // than an empty one.
    AnswerDialog(folder.path(), QString());
    EXPECT_EQ(Platform().OpenFileName(), std::nullopt);
    AnswerDialog(folder.path(), QStringLiteral("new.cells"));
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), QDir(folder.path()).filePath("new.cells").toStdString());
    AnswerDialog(folder.path(), QString());
    EXPECT_EQ(Platform().SaveFileName("pattern.rle"), std::nullopt);
}

}  // namespace
