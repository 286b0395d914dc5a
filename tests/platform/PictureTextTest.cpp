/*
 * Checks which lines of text a picture still lists after further drawing. Each TextCase draws on
 * the shown form's paint box or label, then TextOver returns the runs found in the box, which are
 * compared in order with the expected ones. Small marks on a text are kept as overdrawn areas,
 * while a covering fill, another text over it or a resize removes the run. Positions go to the
 * canvas relative to the paint box and come back relative to the form.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/TextRun.h"
#include "tests/platform/FormFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
// Sizes come from the test backend's constants, so expected boxes follow from the number of
// characters: "ab" is 2 * Width wide and one Line high.
constexpr int Width = TestBackend::CharWidth;
constexpr int Line = TestBackend::LineHeight;
constexpr TColor Red = RGB(255, 0, 0);

// A line of text as the picture should list it for a screen of another resolution.
struct Expected {
    // The whole text is expected even where just part of it shows: "ab" drawn one Width short of
    // the paint box's right edge keeps both letters, with a Box one character wide.
    std::string Text;
    TRect Box;  // in the form
    // Where the text starts, in the form, whatever part of it Box still covers.
    int X = 0;
    int Y = 0;
    TColor Background = clWhite;
    std::vector<TRect> Overdrawn = {};
};

struct TextCase {
    const char* Name;
    // Draws on the paint box's canvas, whose brush is white and font red to begin with.
    std::function<void(TCanvas&, TTestForm&)> Draw;
    std::vector<Expected> Runs;
};

// A caption "ab" at (10, 10) of the paint box, as most cases start.
void Caption(TCanvas& canvas, TTestForm&) { canvas.TextOut(10, 10, "ab"); }
// Turns a place and size in the paint box into edges in the form. Inside a fixture's members the
// name At means the pixel reader inherited from FormFixture instead.
TRect At(int x, int y, int width, int height) { return TRect{x, y, x + width, y + height}.Offset(Box.Left, Box.Top); }

class PictureTextTest : public FormFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PictureTextTest, ListsTheLinesOfTextWithWhatWasDrawnOverThem) {
    Form().Show();
    TCanvas& canvas = Canvas();
    canvas.Brush.Color = clWhite;
    canvas.Font.Color = Red;
    GetParam().Draw(canvas, Form());
    const std::vector<TextRun> runs = Form().ClientPicture().TextOver(Box);
    // The loop indexes both lists by i, so a different length has to end the test here.
    ASSERT_EQ(runs.size(), GetParam().Runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Expected& expected = GetParam().Runs[i];
        EXPECT_EQ(runs[i].Text, expected.Text);
        EXPECT_EQ(runs[i].Box, expected.Box) << expected.Text;
        EXPECT_EQ(runs[i].X, expected.X) << expected.Text;
        EXPECT_EQ(runs[i].Y, expected.Y) << expected.Text;
        EXPECT_EQ(runs[i].Background, expected.Background) << expected.Text;
        EXPECT_EQ(runs[i].Overdrawn, expected.Overdrawn) << expected.Text;
    }
}

const Expected Ab{"ab", At(10, 10, 2 * Width, Line), Box.Left + 10, Box.Top + 10};

INSTANTIATE_TEST_SUITE_P(
    Lines, PictureTextTest,
    ::testing::Values(TextCase{"ACaption", Caption, {Ab}},
                      TextCase{"APointOnAGlyph",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   // One pixel inside the caption's box does not remove the line;
                                   // it is listed as a 1 by 1 overdrawn area.
                                   canvas.SetPixel(12, 14, clYellow);
                               },
                               {{"ab", Ab.Box, Ab.X, Ab.Y, clWhite, {At(12, 14, 1, 1)}}}},
                      TextCase{"ALineAcrossTheBackground",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   canvas.Pen.Color = clBlack;
                                   canvas.MoveTo(10, 11);
                                   // LineTo leaves out its end point, so the area is exactly 2 *
                                   // Width pixels wide and one high.
                                   canvas.LineTo(10 + 2 * Width, 11);
                               },
                               {{"ab", Ab.Box, Ab.X, Ab.Y, clWhite, {At(10, 11, 2 * Width, 1)}}}},
                      TextCase{"TheBoxClearedToItsBackground",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   // A white pen matches the white brush, so the rectangle's
                                   // border clears the edges of the caption's box too, and the run
                                   // goes instead of gaining an overdrawn area.
                                   canvas.Pen.Color = clWhite;
                                   canvas.Rectangle(10, 10, 10 + 2 * Width, 10 + Line);
                               },
                               {}},
                      TextCase{"TheBoxFilledWithAnotherColour",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   canvas.Pen.Color = canvas.Brush.Color = clBlack;
                                   canvas.Rectangle(0, 0, Box.Width(), Box.Height());
                               },
                               {}},
                      TextCase{"AnotherTextInItsPlace",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   // The new text has the same place and length, so it takes over
                                   // the whole box and nothing of the old line is listed, not even
                                   // as overdrawn.
                                   canvas.TextOut(10, 10, "cd");
                               },
                               {{"cd", Ab.Box, Ab.X, Ab.Y}}},
                      TextCase{"ATextOverlappingIt",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   canvas.Brush.Color = clYellow;
                                   // Starting at 15, 12, this leaves the caption's first five
                                   // columns untouched, yet the caption is dropped whole. The
                                   // yellow brush becomes the new run's background.
                                   canvas.TextOut(15, 12, "c");
                               },
                               {{"c", At(15, 12, Width, Line), Box.Left + 15, Box.Top + 12, clYellow}}},
                      TextCase{"ATextBelowIt",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   // A box's bottom edge is exclusive, so a line starting at 10 +
                                   // Line touches the caption without overlapping it and both stay
                                   // listed.
                                   canvas.TextOut(10, 10 + Line, "c");
                               },
                               {Ab, {"c", At(10, 10 + Line, Width, Line), Box.Left + 10, Box.Top + 10 + Line}}},
                      TextCase{"CutByThePaintBox",
                               [](TCanvas& canvas, TTestForm&) { canvas.TextOut(Box.Width() - Width, 0, "ab"); },
                               {{"ab", At(Box.Width() - Width, 0, Width, Line), Box.Right - Width, Box.Top}}},
                      TextCase{"SpacesAlone", [](TCanvas& canvas, TTestForm&) { canvas.TextOut(10, 10, "  "); }, {}},
                      TextCase{"ThePictureResized",
                               [](TCanvas& canvas, TTestForm& form) {
                                   Caption(canvas, form);
                                   Picture& picture = form.ClientPicture();
                                   // The size does not change, yet resizing forgets the text.
                                   picture.Resize(picture.Width(), picture.Height(), clGray);
                               },
                               {}},
                      TextCase{"ALabelRepaintedInTwoParts",
                 [](TCanvas&, TTestForm& form) {
                     form.LabelOver->SetVisible(true);
                     const TRect label = TTestForm::LabelRect;
                     // Both halves meet at middle, so the two repaints cover the label with no gap
                     // and its text is listed as one run rather than two. The run spans the
                     // label's width but is one Line high.
                     const int middle = label.Left + label.Width() / 2;
                     form.LabelOver->Paint(form.ClientPicture(), {label.Left, label.Top, middle, label.Bottom});
                     form.LabelOver->Paint(form.ClientPicture(), {middle, label.Top, label.Right, label.Bottom});
                 },
                 {{"2x", TRect{TTestForm::LabelRect.Left, TTestForm::LabelRect.Top, TTestForm::LabelRect.Right,
                               TTestForm::LabelRect.Top + Line},
                   TTestForm::LabelRect.Left, TTestForm::LabelRect.Top, clGray}}},
        TextCase{"ALabelPartlyRepaintedAfterAPointOnIt",
                 [](TCanvas& canvas, TTestForm& form) {
                     form.LabelOver->SetVisible(true);
                     const TRect label = TTestForm::LabelRect;
                     // A point on the label's right half, then its left half repainted: the right
                     // half is no longer as the label drew it, so only the left half is its line.
                     canvas.SetPixel(label.Right - 2 - Box.Left, label.Top + 1 - Box.Top, clYellow);
                     // The expected box uses the same halving, so an odd width rounds alike on
                     // both sides.
                     const int middle = label.Left + label.Width() / 2;
                     form.LabelOver->Paint(form.ClientPicture(), {label.Left, label.Top, middle, label.Bottom});
                 },
                 {{"2x", TRect{TTestForm::LabelRect.Left, TTestForm::LabelRect.Top,
                               TTestForm::LabelRect.Left + TTestForm::LabelRect.Width() / 2,
                               TTestForm::LabelRect.Top + Line},
                   TTestForm::LabelRect.Left, TTestForm::LabelRect.Top, clGray}}},
        TextCase{"ALabelOwnsItsWidthOnItsLine",
                               [](TCanvas&, TTestForm& form) { form.LabelOver->SetVisible(true); },
                               {{"2x",
                                 TRect{TTestForm::LabelRect.Left, TTestForm::LabelRect.Top, TTestForm::LabelRect.Right,
                                       TTestForm::LabelRect.Top + Line},
                                 TTestForm::LabelRect.Left, TTestForm::LabelRect.Top, clGray}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only the lines whose boxes meet the area asked about are listed.
using PictureTextAreaTest = FormFixture;

TEST_F(PictureTextAreaTest, ListsOnlyTheLinesMeetingTheArea) {
    Form().Show();
    Canvas().TextOut(10, 10, "ab");
    const Picture& picture = Form().ClientPicture();
    EXPECT_EQ(picture.TextOver(Ab.Box).size(), 1u);
    // Right and Bottom are exclusive: the pixel at Right - 1, Bottom - 1 is the last that belongs
    // to the line.
    EXPECT_EQ(picture.TextOver({Ab.Box.Right - 1, Ab.Box.Bottom - 1, Ab.Box.Right, Ab.Box.Bottom}).size(), 1u);
    // This area begins at the first column past the box, and the next one at the first row below
    // it, so neither meets the line.
    EXPECT_TRUE(picture.TextOver({Ab.Box.Right, Ab.Box.Top, Ab.Box.Right + 10, Ab.Box.Bottom}).empty());
    EXPECT_TRUE(picture.TextOver({Ab.Box.Left, Ab.Box.Bottom, Ab.Box.Right, Ab.Box.Bottom + 10}).empty());
}

}  // namespace
