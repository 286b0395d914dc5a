/*
 * Checks the way of a picture to the screen: text is measured and drawn by the platform into a
 * Picture, and a paint box's drawing goes through the form's picture to the window. The text cases
 * look at a picture of their own, pixel by pixel, while the frame cases draw, call for the pending
 * changes to be shown, and wait until the driver reads the colour back from the window.
 */
#include <algorithm>
#include <vector>

#include "platform/Picture.h"
#include "tests/backend/BackendCase.h"

namespace {

// Driver and form picture count in the window's coordinates, the canvas in the box's, so Left and
// Top are added when reading back.
constexpr TRect Box = TTestForm::BoxRect;
constexpr TColor Red = RGB(255, 0, 0);

using PictureCase = BackendCase;

TEST_F(PictureCase, ALongerLineMeasuresWiderAndAsHigh) {
    LIFE_UNLESS_DRIVEN(Duty::Text);
    const TFont font;
    const TSize one = Platform().TextExtent(font, "8");
    const TSize four = Platform().TextExtent(font, "8888");
    EXPECT_GT(one.Width, 0);
    EXPECT_GT(one.Height, 0);
    // More than three times rather than exactly four leaves room for rounding and spacing: if one
    // digit is 7 wide, four must exceed 21.
    EXPECT_GT(four.Width, 3 * one.Width);
    EXPECT_EQ(four.Height, one.Height);
    EXPECT_EQ(Platform().TextExtent(font, "").Width, 0);
}

TEST_F(PictureCase, TextIsDrawnInItsColourOnlyInsideTheClipWhichItMarksChanged) {
    LIFE_UNLESS_DRIVEN(Duty::Text);
    Picture picture;
    picture.Resize(60, 30, clWhite);
    // Taken and dropped, so that the boxes taken after the drawing are those of the text alone.
    picture.TakeDirty();
    const TRect clip{4, 2, 20, 25};
    TFont font;
    font.Color = Red;
    font.Height = 14;
    // The text starts at x = 2 and the clip at x = 4, so the drawing has to be cut at the left.
    Platform().DrawText(picture, clip, 2, 2, font, "WWWW");
    int ink = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor colour = picture.ColorAt(x, y);
            if (!clip.Contains(x, y))
                ASSERT_EQ(colour, clWhite) << "outside the clip at " << x << ", " << y;
            else
                ASSERT_TRUE(colour == Red || colour == clWhite) << "a smoothed pixel at " << x << ", " << y;
            ink += colour == Red;
        }
    // Without some ink the checks above would pass on a blank picture.
    EXPECT_GT(ink, 10);
    // Every pixel the text changed is marked changed.
    const std::vector<TRect> dirty = picture.TakeDirty();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.ColorAt(x, y) == Red)
                ASSERT_TRUE(
                    std::any_of(dirty.begin(), dirty.end(), [&](const TRect& box) { return box.Contains(x, y); }))
                    << "ink not marked changed at " << x << ", " << y;
}

// What a paint box draws reaches the screen with the next display frame.
TEST_F(PictureCase, APaintBoxsDrawingIsShownWithTheNextFrame) {
    LIFE_UNLESS_DRIVEN(Duty::DisplayFrames);
    TCanvas& canvas = *Form().PaintBoxFront->Canvas();
    canvas.Brush.Color = Red;
    canvas.Pen.Color = Red;
    // The right and bottom edges are exclusive: columns 10 to 29 and rows 10 to 19 are painted.
    canvas.Rectangle(10, 10, 30, 20);
    canvas.SetPixel(50, 50, clWhite);
    Application->ShowPendingChanges(true);
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().ShownPixel(Box.Left + 15, Box.Top + 15) == Red; }));
    EXPECT_EQ(Driver().ShownPixel(Box.Left + 50, Box.Top + 50), clWhite);
    // Around the drawing the window shows what the picture holds there.
    const Picture& picture = Form().ClientPicture();
    // Column 9 is the last before the rectangle and column 30 the first after it, so a box shown
    // one pixel off is noticed.
    EXPECT_EQ(Driver().ShownPixel(Box.Left + 9, Box.Top + 15), picture.ColorAt(Box.Left + 9, Box.Top + 15));
    EXPECT_EQ(Driver().ShownPixel(Box.Left + 30, Box.Top + 15), picture.ColorAt(Box.Left + 30, Box.Top + 15));
    EXPECT_NE(picture.ColorAt(Box.Left + 30, Box.Top + 15), Red);
}

TEST_F(PictureCase, ALaterDrawingReplacesTheShownOne) {
    LIFE_UNLESS_DRIVEN(Duty::DisplayFrames);
    TCanvas& canvas = *Form().PaintBoxFront->Canvas();
    canvas.SetPixel(3, 4, Red);
    Application->ShowPendingChanges(true);
    // The red must have been shown first, or the white awaited below could be what was there
    // before.
    ASSERT_TRUE(HandleMessagesUntil([&] { return Driver().ShownPixel(Box.Left + 3, Box.Top + 4) == Red; }));
    canvas.SetPixel(3, 4, clWhite);
    Application->ShowPendingChanges(true);
    EXPECT_TRUE(HandleMessagesUntil([&] { return Driver().ShownPixel(Box.Left + 3, Box.Top + 4) == clWhite; }));
}

}  // namespace
