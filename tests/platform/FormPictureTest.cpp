/*
 * Draws on a form and checks the pixels of its window picture. Paint boxes and labels write into
 * one picture, so whatever is painted later covers what was there, and the tests depend on the
 * order of their steps. ExpectPicture compares the window outside the group, while Count looks
 * into single rectangles, such as labels. The changes are read back directly, without running the
 * message loop first.
 */
#include "tests/platform/FormFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
constexpr TRect LabelBox = TTestForm::LabelRect;
constexpr TColor Red = RGB(255, 0, 0);

class FormPictureTest : public FormFixture {
protected:
    // Counts the pixels of a rectangle of the window that have the colour.
    int Count(const TRect& r, TColor colour) {
        int count = 0;
        // Right and Bottom are outside the rectangle, so a full match gives Width times Height.
        // The comparison adds 1 or 0.
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) count += At(x, y) == colour;
        return count;
    }
    // The label "2x" shows as a grey box with aqua text.
    void ExpectLabelShown() {
        // The two counts must fill the whole box, which rules out any third colour. The second
        // check rules out a box that is plain grey with no text.
        EXPECT_EQ(Count(LabelBox, clAqua) + Count(LabelBox, clGray), LabelBox.Width() * LabelBox.Height());
        EXPECT_GT(Count(LabelBox, clAqua), 10);
    }
};

// Drawing on a hidden window is lost and not saved up, so the red does not appear once the window
// shows.
TEST_F(FormPictureTest, DrawingBeforeTheWindowIsShownLeavesItGrey) {
    FillBox(Red);
    Canvas().MoveTo(3, 4);
    Form().Show();
    ExpectPicture([](int, int) { return clGray; });
    // The pen still moved, as only the pixels were dropped.
    EXPECT_EQ(Canvas().PenPos(), (TPoint{3, 4}));
}

// Positions on a canvas count from its own paint box. Both boxes cover the same rectangle, so
// pixel (10, 20) of one is pixel (10, 20) of the other.
TEST_F(FormPictureTest, TwoPaintBoxesOnOneRectangleShareTheirPixels) {
    Form().Show();
    TCanvas& back = *Form().PaintBoxBack->Canvas();
    TCanvas& front = *Form().PaintBoxFront->Canvas();
    back.SetPixel(10, 20, Red);
    front.SetPixel(11, 20, clWhite);
    EXPECT_EQ(front.Pixel(10, 20), Red);
    EXPECT_EQ(back.Pixel(11, 20), clWhite);
    EXPECT_EQ(At(Box.Left + 10, Box.Top + 20), Red);
    EXPECT_EQ(At(Box.Left + 11, Box.Top + 20), clWhite);
}

TEST_F(FormPictureTest, RefreshBlanksThePaintBoxesAndRedrawsVisibleLabelsBeforeItReturns) {
    Form().Show();
    Form().LabelOver->SetVisible(true);
    FillBox(Red);
    Form().Refresh();
    // Inside the label the expected colour is the pixel itself, so the comparison passes there
    // whatever it shows. ExpectLabelShown checks that part.
    ExpectPicture([&](int x, int y) { return LabelBox.Contains(x, y) ? At(x, y) : clGray; });
    ExpectLabelShown();
}

// The two boxes get different colours back, teal in front and grey behind, so a single reset value
// for both would fail.
TEST_F(FormPictureTest, RepaintingResetsEachPaintBoxBrushToItsOwnColour) {
    Form().Show();
    Canvas().Brush.Color = Red;
    Form().PaintBoxBack->Canvas()->Brush.Color = Red;
    Form().Refresh();
    EXPECT_EQ(Canvas().Brush.Color, clTeal);
    EXPECT_EQ(Form().PaintBoxBack->Canvas()->Brush.Color, clGray);
}

TEST_F(FormPictureTest, ShowingALabelPaintsItsBoxOverTheDrawingAndLaterDrawingStaysOnTop) {
    Form().Show();
    FillBox(Red);
    Form().LabelOver->SetVisible(true);
    ExpectPicture([&](int x, int y) {
        if (LabelBox.Contains(x, y)) return At(x, y);
        return Box.Contains(x, y) ? Red : clGray;
    });
    ExpectLabelShown();

    // The label is still visible, yet the new drawing covers it: it was painted once and is not
    // kept as a layer on top.
    FillBox(clWhite);
    ExpectPicture([&](int x, int y) { return Box.Contains(x, y) ? clWhite : clGray; });
}

// The fill covers the visible label first. Hiding the label then paints its box grey, so the red
// there is lost and not brought back, while the red around it stays.
TEST_F(FormPictureTest, HidingALabelLeavesTheBackgroundInItsBoxOnly) {
    Form().Show();
    Form().LabelOver->SetVisible(true);
    FillBox(Red);
    Form().LabelOver->SetVisible(false);
    ExpectPicture([&](int x, int y) {
        if (LabelBox.Contains(x, y)) return clGray;
        return Box.Contains(x, y) ? Red : clGray;
    });
}

// Red over the label's box would reveal a repaint in both halves: a label hidden again would leave
// grey, and one shown again would leave its box and text.
TEST_F(FormPictureTest, SettingTheVisibilityALabelAlreadyHasRepaintsNothing) {
    Form().Show();
    FillBox(Red);
    Form().LabelOver->SetVisible(false);
    ExpectPicture([&](int x, int y) { return Box.Contains(x, y) ? Red : clGray; });
    Form().LabelOver->SetVisible(true);
    FillBox(Red);
    Form().LabelOver->SetVisible(true);
    ExpectPicture([&](int x, int y) { return Box.Contains(x, y) ? Red : clGray; });
}

// The copy must have pixels of its own, or the fill would change it too.
TEST_F(FormPictureTest, ACopyOfThePictureKeepsWhatItShowed) {
    Form().Show();
    const Picture before = ThePicture();
    Canvas().TextOut(50, 50, "0");
    FillBox(Red);
    EXPECT_EQ(before.ColorAt(Box.Left, Box.Top), clGray);
    EXPECT_EQ(At(Box.Left, Box.Top), Red);
}

TEST_F(FormPictureTest, AGroupShowsItsBackgroundAndItsLabelsInTheirFontColour) {
    Form().Show();
    const TRect group = Form().GroupBoxSide->BoundsRect();
    // The label's bounds count from the corner of its group, so they are moved by that corner to
    // give window coordinates.
    const TRect label = Form().LabelInGroup->BoundsRect().Offset(group.Left, group.Top);
    EXPECT_EQ(Count(label, clWhite) + Count(label, clGray), label.Width() * label.Height());
    EXPECT_GT(Count(label, clWhite), 10);
    EXPECT_EQ(At(group.Right - 2, group.Bottom - 2), clGray);
}

TEST_F(FormPictureTest, OnlyTheChangedPartsOfThePictureAreShownAgain) {
    Form().Show();
    Application->ProcessMessages();
    Picture& picture = Form().ClientPicture();
    // Throws away the changes recorded so far, so that the next call returns just those made
    // below.
    picture.TakeDirty();
    Canvas().SetPixel(3, 4, Red);
    Canvas().SetPixel(5, 4, Red);
    Form().LabelInGroup->SetCaption("Other");
    const std::vector<TRect> boxes = picture.TakeDirty();
    ASSERT_EQ(boxes.size(), 2u);
    // Two pixels of row 4 give one box around both: columns 3 to 5, with the right edge at 6,
    // including the untouched column 4. The label lies apart and gets a box of its own.
    EXPECT_EQ(boxes[0], (TRect{Box.Left + 3, Box.Top + 4, Box.Left + 6, Box.Top + 5}));
    const TRect group = Form().GroupBoxSide->BoundsRect();
    EXPECT_EQ(boxes[1], Form().LabelInGroup->BoundsRect().Offset(group.Left, group.Top));
}

}  // namespace
