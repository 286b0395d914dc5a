/*
 * Checks the commands given by shortcut and the clipboard in both directions, through the
 * backend's driver. The fixture records each command the form raises, with its pasted text, and
 * the cases compare that record with what they expect. A case first asks how the driver stands to
 * its duty: one not driven is skipped, and for link copying the default behaviour is checked
 * instead.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/backend/BackendCase.h"
#include "tests/platform/RaisedCommand.h"

namespace {

using Raised = RaisedCommand;

enum class Focus { Window, Button, Edit, TrackBar, RadioGroup };

class CommandCase : public BackendCase {
protected:
    void SetUp() override {
        BackendCase::SetUp();
        Form().OnCommand = [this](TObject*, FormCommand command, const std::optional<std::string>& pasted) {
            raised.push_back({command, pasted});
        };
    }
    // Null stands for the window itself, as GiveCommand takes it.
    TWinControl* ControlOf(Focus focus) {
        switch (focus) {
            case Focus::Button: return Form().ButtonAct;
            case Focus::Edit: return Form().EditInGroup;
            case Focus::TrackBar: return Form().TrackBarSpeed;
            case Focus::RadioGroup: return Form().RadioGroupPick;
            case Focus::Window: break;
        }
        return nullptr;
    }

    std::vector<Raised> raised;
};

// Where the command is given decides: an edit box keeps its own Copy and Paste, other controls
// keep no command, and a desktop backend has no link to copy.
struct GivenCase {
    const char* Name;
    Focus On;
    FormCommand Command;
    bool Raised;
};

// GoogleTest finds this by its name and prints a failing case's name instead of its bytes.
void PrintTo(const GivenCase& c, std::ostream* out) { *out << c.Name; }

class GivenCommandCase : public CommandCase, public ::testing::WithParamInterface<GivenCase> {};

TEST_P(GivenCommandCase, IsRaisedUnlessTheControlKeepsIt) {
    const GivenCase& c = GetParam();
    // Link copying is a duty of its own, so a backend may leave it at the default and still drive
    // the other commands.
    const Duty duty = c.Command == FormCommand::CopyLink ? Duty::CopyLink : Duty::Commands;
    // The skip returns from the function it stands in, so it belongs in the test body, not in a
    // helper.
    LIFE_UNLESS_DRIVEN(duty);
    const std::string text = "x = 1, y = 1\no!";
    // Set for every command, so that the check below also shows that a command other than Paste
    // carries no text, even with some on the clipboard.
    Driver().OthersCopy(text);
    Driver().GiveCommand(ControlOf(c.On), c.Command);
    // A duty at its default raises nothing, even where the table expects the command.
    if (!c.Raised || Status(duty) == DutyStatus::AtDefault) {
        EXPECT_TRUE(raised.empty());
        return;
    }
    // Stops the case when the count is wrong, since raised[0] needs an element.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].Command, c.Command);
    EXPECT_EQ(raised[0].Pasted, c.Command == FormCommand::Paste ? std::optional<std::string>(text) : std::nullopt);
}

// The last argument names each case after its Name, which must therefore be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Commands, GivenCommandCase,
                         ::testing::Values(GivenCase{"CopyOnAButton", Focus::Button, FormCommand::Copy, true},
                                           GivenCase{"PasteOnAButton", Focus::Button, FormCommand::Paste, true},
                                           GivenCase{"OpenOnAButton", Focus::Button, FormCommand::Open, true},
                                           GivenCase{"SaveOnAButton", Focus::Button, FormCommand::Save, true},
                                           GivenCase{"CopyOnTheTrackBar", Focus::TrackBar, FormCommand::Copy, true},
                                           GivenCase{"PasteOnARadioItem", Focus::RadioGroup, FormCommand::Paste, true},
                                           GivenCase{"SaveOnTheWindow", Focus::Window, FormCommand::Save, true},
                                           GivenCase{"CopyKeptByAnEditBox", Focus::Edit, FormCommand::Copy, false},
                                           GivenCase{"PasteKeptByAnEditBox", Focus::Edit, FormCommand::Paste, false},
                                           GivenCase{"OpenInAnEditBox", Focus::Edit, FormCommand::Open, true},
                                           GivenCase{"SaveInAnEditBox", Focus::Edit, FormCommand::Save, true},
                                           GivenCase{"CopyLinkOnAButton", Focus::Button, FormCommand::CopyLink, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandCase, APasteWithNoTextOnTheClipboardCarriesNothing) {
    LIFE_UNLESS_DRIVEN(Duty::Commands);
    Driver().OthersCopy(std::nullopt);
    Driver().GiveCommand(Form().ButtonAct, FormCommand::Paste);
    EXPECT_EQ(raised, (std::vector<Raised>{{FormCommand::Paste, std::nullopt}}));
}

// Line ends as the platform keeps them (CR LF on Windows) are the same text.
std::optional<std::string> WithNewlines(std::optional<std::string> text) {
    // Nothing on the clipboard stays distinct from empty text.
    if (!text) return text;
    std::string plain;
    for (const char c : *text)
        if (c != '\r') plain += c;
    return plain;
}

TEST_F(CommandCase, TheClipboardTakesTheTextForOtherProgramsToPaste) {
    LIFE_UNLESS_DRIVEN(Duty::Clipboard);
    // The two escaped bytes are one UTF-8 letter, so the case also covers text beyond ASCII.
    const std::string text = "#N Glider \xC3\xBC\nx = 3, y = 3\nbo$2bo$3o!\n";
    Platform().SetClipboardText(text);
    EXPECT_EQ(WithNewlines(Driver().OthersPaste()), text);
}

TEST_F(CommandCase, ALinkGoesOnTheClipboardOnlyWhereThereIsAnAddress) {
    LIFE_UNLESS_DRIVEN(Duty::CopyLink);
    if (Status(Duty::CopyLink) == DutyStatus::AtDefault) {
        // Known text goes on first, so that a clipboard left alone can be told from one emptied or
        // overwritten.
        Driver().OthersCopy("before");
        Platform().SetClipboardLink("x = 1, y = 1\no!");
        EXPECT_EQ(Driver().OthersPaste(), "before") << "the default does nothing";
        return;
    }
    Platform().SetClipboardLink("x = 1, y = 1\no!");
    const std::optional<std::string> link = Driver().OthersPaste();
    ASSERT_TRUE(link.has_value());
    // The pattern is percent-encoded: space is %20, the equals sign %3D, the comma %2C and the
    // newline %0A, while o! stays as it is. Only this part is compared, as the address before it
    // depends on the page.
    EXPECT_NE(link->find("#rle=x%20%3D%201%2C%20y%20%3D%201%0Ao!"), std::string::npos) << *link;
}

}  // namespace
