#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/FormCommand.h"
#include "tests/platform/RaisedCommand.h"
#include "tests/qt/QtFixture.h"

namespace {

using Raised = RaisedCommand;

// Presses a key with its modifiers on the widget, as the keyboard delivers it.
void Press(QWidget* widget, QKeyCombination key) { QTest::keyClick(widget, key.key(), key.keyboardModifiers()); }

// The Qt backend's clipboard and the keys of its commands; the drops and file dialogs are the
// backend suite's (tests/backend).
class PatternTransferTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>& pasted) {
            raised.push_back({command, pasted});
        };
    }
    static Backend& Platform() { return Application->PlatformBackend(); }

    std::vector<Raised> raised;
};

TEST_F(PatternTransferTest, TheClipboardCarriesTextOutAndInWithThePaste) {
    const std::string text = "#N Glider \xC3\xBC\nx = 3, y = 3\nbo$2bo$3o!\n";
    Platform().SetClipboardText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    QWidget* button = WidgetOf(*Form().ButtonAct);
    QGuiApplication::clipboard()->setText(QStringLiteral("x = 1, y = 1\no!"));
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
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
    ASSERT_FALSE(bindings.isEmpty());
    for (const QKeySequence& keys : bindings) {
        SCOPED_TRACE(keys.toString().toStdString());
        raised.clear();
        Press(WidgetOf(*Form().ButtonAct), keys[0]);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].Command, GetParam().Command);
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
    std::optional<FormCommand> Command;
};

class FocusedKeyTest : public PatternTransferTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusedKeyTest, RaisesTheCommandUnlessTheFocusedControlKeepsIt) {
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    Press(WidgetOf(GetParam().OnEdit ? static_cast<TWinControl&>(*Form().EditInGroup) : *Form().ButtonAct),
          GetParam().Key);
    std::vector<FormCommand> commands;
    for (const Raised& r : raised) commands.push_back(r.Command);
    EXPECT_EQ(commands,
              GetParam().Command ? std::vector<FormCommand>{*GetParam().Command} : std::vector<FormCommand>{});
}

constexpr auto Ctrl = Qt::ControlModifier;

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
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(raised, (std::vector<Raised>{{FormCommand::Save, std::nullopt}}));
}

}  // namespace
