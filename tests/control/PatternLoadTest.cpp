/*
 * Checks how a pattern gets into the world by clipboard, dropped file or command line, and what a
 * failed load leaves behind. A good load must act as a reset: World and SavedWorld both become the
 * pattern and the iteration count returns to 0. Tests of the start-up timer first destroy the
 * fixture's window and open another with that timer enabled. The bad-input table runs a single
 * test that records the program's state, feeds the input, and expects one error and otherwise the
 * same state.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "control/Controller.h"
#include "core/LifeRule.h"
#include "tests/control/ProgramFixture.h"

namespace {

// A glider heading south-east, its box's corner at (10, 20).
const std::string Glider = "#P 10 20\nx = 3, y = 3\nbo$2bo$3o!\n";

using PatternLoadTest = ProgramTest;

// The pixels of the population plot's area, row by row.
std::vector<TColor> PlotArea() {
    // The plot's rectangle is taken in the form's coordinates because the pixels are read from the
    // form's picture.
    const TRect area = Form1->PaintBoxPopTime->ClientRectInForm();
    std::vector<TColor> colours;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) colours.push_back(Form1->ClientPicture().ColorAt(x, y));
    return colours;
}

TEST_F(PatternLoadTest, ALoadDuringARunIsAResetToThePatternAndTheRunGoesOnFromIt) {
    Form1->TrackBar1->SetPosition(150);
    Platform().Clipboard = Glider;
    bool loaded = false;
    // Posts itself again on each pass, so it looks at the run from inside. It pastes at iteration
    // 5, which puts the count back to 0, and stops the run at 4; not posting then ends the chain.
    std::function<void()> watch = [&] {
        if (!loaded && IterationCount == 5) {
            loaded = true;
            Paste();
            EXPECT_EQ(World, WorldOf(Glider));
            EXPECT_EQ(SavedWorld, World);
            EXPECT_EQ(IterationCount, 0);
            EXPECT_EQ(Form1->EditIterations->Text(), "0");
            EXPECT_EQ(Form1->EditPopulation->Text(), "5");
            EXPECT_EQ(Form1->TrackBar1->Position(), FastPosition);
            // Taken before and after a full repaint: the two differ if the load drew something
            // that the paint handler does not draw again.
            const std::vector<TColor> plot = PlotArea();
            Form1->Refresh();
            EXPECT_TRUE(PlotArea() == plot) << "the plot was not repainted away";
        } else if (loaded && IterationCount == 4) {
            Form1->ButtonStop->Click();
            return;
        }
        Platform().Post(watch);
    };
    // Posted before the click, because the click does not return until the run has been stopped.
    Platform().Post(watch);
    Form1->ButtonRun->Click();

    ASSERT_TRUE(loaded);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // Four generations move a glider one cell right and one down.
    EXPECT_EQ(World, WorldOf("#P 11 21\nx = 3, y = 3\nbo$2bo$3o!\n"));
    EXPECT_EQ(IterationCount, 4);
}

TEST_F(PatternLoadTest, RepeatAfterALoadBringsThePatternBack) {
    Platform().Clipboard = Glider;
    Paste();
    for (int i = 0; i < 3; ++i) Form1->ButtonStep->Click();
    // Steps and an edit both move the world away from the pattern, so Repeat has to undo more than
    // generations.
    ToggleCell(50, 50);
    ASSERT_NE(World, WorldOf(Glider));

    Form1->ButtonResetRepeat->Click();
    EXPECT_EQ(World, WorldOf(Glider));
    EXPECT_EQ(Form1->EditIterations->Text(), "0");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternLoadTest, ALoadCancelsTheStartupTimersRandomReset) {
    Application->DestroyForms();
    OpenWindow(true);
    // Guards the test: with the timer already off, the later check would pass without the load
    // doing anything.
    ASSERT_TRUE(Form1->Timer1->Enabled());
    Platform().Clipboard = Glider;
    Paste();
    EXPECT_FALSE(Form1->Timer1->Enabled());
    PassTime(1000);
    EXPECT_EQ(World, WorldOf(Glider));
}

TEST_F(PatternLoadTest, TheCommandLinesFileIsLoadedWhereTheStartupTimersResetWouldBe) {
    Application->DestroyForms();
    // Set before the window opens; the load itself then waits for the start-up timer.
    Application->Arguments = {WriteFile("glider.rle", Glider)};
    OpenWindow(true);
    EXPECT_NE(World, WorldOf(Glider)) << "loaded before the start-up timer";
    PassTime(1000);
    EXPECT_EQ(World, WorldOf(Glider));
    EXPECT_EQ(SavedWorld, World);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PatternLoadTest, ACommandLineFileThatFailsShowsTheErrorAndTheStartupGoesOnAsWithoutIt) {
    Application->DestroyForms();
    Application->Arguments = {PathIn("missing.rle")};
    OpenWindow(true);
    // The world as it stands before the timer fires. The failed load must not take the place of
    // the timer's random reset, so the world has to differ afterwards.
    const WorldGrid first = World;
    PassTime(1000);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(errors[0].rfind("missing.rle cannot be loaded.", 0), 0u) << errors[0];
    EXPECT_NE(World, first) << "no second random reset";
    EXPECT_EQ(SavedWorld, World);
    EXPECT_EQ(Form1->EditPopulation->Text(), std::to_string(CountPopulation()));
    EXPECT_FALSE(Form1->Timer1->Enabled());
}

// Bad input, by the way it comes in; every case leaves everything as it was.
struct BadInput {
    const char* name;
    // Selects how the test delivers content: through the clipboard and Paste, or as a file dropped
    // on the form.
    enum Way { Paste, Drop } way;
    std::string content;  // the clipboard's text, or the dropped file's bytes
    std::string message;  // a part of the error box's message
};

// Googletest finds this by the argument's type and prints the short name, not the raw bytes of a
// case.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

std::string Repeated(const std::string& text, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += text;
    return result;
}

// The oversized clipboard text is 1024 * 1024 + 1 bytes, one over the limit. The binary case gives
// its length of 19 because a zero byte would otherwise end the string early, and its literal is
// split so that the E is not read as part of the hex escape.
const BadInput BadInputs[] = {
    {"MalformedRle", BadInput::Paste, "x = 3, y = 1\nb2z!\n", "Line 2:"},
    {"MalformedPlainText", BadInput::Paste, "!Name: bad\n.O.\n.x.\n", "Line 3:"},
    {"UnsupportedRule", BadInput::Paste, "x = 1, y = 1, rule = B36/S23\no!\n", "rule"},
    {"WiderThanTheWorld", BadInput::Paste, "x = 101, y = 1\n101o!\n", "Line 1:"},
    {"RunCountOverflow", BadInput::Paste, "x = 3, y = 1\n99999999999999999999o!\n", "Line 2:"},
    {"EmptyText", BadInput::Paste, "", "empty"},
    {"ClipboardOverOneMiB", BadInput::Paste, Repeated("!", 1024 * 1024 + 1), "larger than 1 MiB"},
    {"EmptyFile", BadInput::Drop, "", "empty"},
    {"BinaryFile", BadInput::Drop,
     std::string("x = 3, y = 1\n\x7f"
                 "ELF\0\x01",
                 19),
     "Line 2: the file holds binary data"},
    {"FileOverOneMiB", BadInput::Drop, "x = 1, y = 1\n" + Repeated(" ", 1024 * 1024) + "o!\n", "larger than 1 MiB"},
};

class BadInputTest : public ProgramTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, ShowsTheProblemAndChangesNothing) {
    // Builds a state in which a stray change would show: three iterations counted, a bar position
    // of 40, and a cell toggled after the last step.
    Form1->ButtonResetRandom->Click();
    for (int i = 0; i < 3; ++i) Form1->ButtonStep->Click();
    Form1->TrackBar1->SetPosition(40);
    ToggleCell(1, 1);
    const WorldGrid world = World;
    const WorldGrid saved = SavedWorld;
    const auto history = PopulationHistory;
    const auto texts = [] {
        return std::vector<std::string>{Form1->EditIterations->Text(), Form1->EditPopulation->Text(),
                                        Form1->EditDeltaPop->Text()};
    };
    const std::vector<std::string> shown = texts();
    // Taken after all the preparation, so any pixel changed by the failed load counts.
    const std::vector<Picture::Pixel> picture = Form1->ClientPicture().Pixels();

    const BadInput& input = GetParam();
    if (input.way == BadInput::Paste) {
        Platform().Clipboard = input.content;
        Paste();
    } else {
        Form1->FilesDropped({WriteFile("bad.rle", input.content)});
        // A drop is handled through messages, so they must run before the errors are counted.
        HandleMessages();
    }

    // Asserted because the next line reads the first entry; a second error box for one input fails
    // as well.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(input.message), std::string::npos) << errors[0];
    EXPECT_EQ(World, world);
    EXPECT_EQ(SavedWorld, saved);
    EXPECT_EQ(IterationCount, 3);
    EXPECT_EQ(PopulationHistory, history);
    EXPECT_EQ(texts(), shown);
    EXPECT_EQ(Form1->TrackBar1->Position(), 40);
    // Compared inside EXPECT_TRUE, so a failure does not print every pixel of the window.
    EXPECT_TRUE(Form1->ClientPicture().Pixels() == picture) << "the window changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
