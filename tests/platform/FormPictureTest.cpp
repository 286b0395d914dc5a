#include <QWidget>

#include "FormFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
constexpr TRect LabelBox = TTestForm::LabelRect;
constexpr TColor Red = RGB(255, 0, 0);

class FormPictureTest : public FormFixture {
protected:
    // Counts the pixels of a rectangle of the window that have the colour.
    int Count(const TRect& r, TColor colour) {
        int count = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) count += At(x, y) == colour;
        return count;
    }
    // The label "2x" shows as a grey box with aqua text.
    void ExpectLabelShown() {
        EXPECT_EQ(Count(LabelBox, clAqua) + Count(LabelBox, clGray), LabelBox.Width() * LabelBox.Height());
        EXPECT_GT(Count(LabelBox, clAqua), 10);
    }
};

TEST_F(FormPictureTest, DrawingBeforeTheWindowIsShownLeavesItGrey) {
    FillBox(Red);
    Canvas().MoveTo(3, 4);
    Form().Show();
    ExpectPicture([](int, int) { return clGray; });
    // The pen still moved, as only the pixels were dropped.
    EXPECT_EQ(Canvas().PenPos(), (TPoint{3, 4}));
}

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
    ExpectPicture([&](int x, int y) { return LabelBox.Contains(x, y) ? At(x, y) : clGray; });
    ExpectLabelShown();
}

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

    FillBox(clWhite);
    ExpectPicture([&](int x, int y) { return Box.Contains(x, y) ? clWhite : clGray; });
}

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

TEST_F(FormPictureTest, TheWindowOnScreenShowsThePicture) {
    Form().Show();
    FillBox(Red);
    Canvas().Pen.Color = clWhite;
    Canvas().MoveTo(0, 0);
    Canvas().LineTo(100, 80);
    Application->ProcessMessages();
    const QImage screen = Form().Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), Picture().size());
    const QRect box(Box.Left, Box.Top, Box.Width(), Box.Height());
    EXPECT_EQ(screen.copy(box), Picture().copy(box));
}

TEST_F(FormPictureTest, ACopyOfThePictureKeepsWhatItShowed) {
    Form().Show();
    const QImage before = Picture();
    Canvas().TextOut(50, 50, "0");
    FillBox(Red);
    EXPECT_EQ(FormSurface::ToColor(before.pixel(Box.Left, Box.Top)), clGray);
    EXPECT_EQ(At(Box.Left, Box.Top), Red);
}

TEST_F(FormPictureTest, ADenseScreenShowsEachPicturePixelAsASharpSquare) {
    Form().Show();
    Canvas().SetPixel(10, 10, Red);
    Canvas().SetPixel(11, 10, clWhite);
    QImage screen(Picture().size() * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    Form().Widget()->render(&screen);
    const int x = 2 * (Box.Left + 10);
    const int y = 2 * (Box.Top + 10);
    const std::vector<std::pair<QPoint, TColor>> expected = {
        {{x - 1, y}, clGray}, {{x, y}, Red},       {{x + 1, y}, Red},         {{x, y + 1}, Red},
        {{x + 1, y + 1}, Red}, {{x + 2, y}, clWhite}, {{x + 3, y + 1}, clWhite}, {{x + 4, y}, clGray},
        {{x, y + 2}, clGray},  {{x, y - 1}, clGray}};
    for (const auto& [point, colour] : expected)
        EXPECT_EQ(FormSurface::ToColor(screen.pixel(point)), colour) << point.x() << ", " << point.y();
}

TEST_F(FormPictureTest, AGroupPaintsItsLabelsInTheirFontColour) {
    Form().Show();
    const QImage group = Form().GroupBoxSide->Widget()->grab().toImage();
    const TRect r = Form().LabelInGroup->BoundsRect();
    int white = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) white += group.pixel(x, y) == FormSurface::ToRgb(clWhite);
    EXPECT_GT(white, 10);
}

}  // namespace
