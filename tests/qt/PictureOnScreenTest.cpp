/*
 * Compares what the window paints with the picture the form holds. The tests draw on the paint
 * box's canvas, have Qt paint the window into an image, and check its pixels: at normal scale, at
 * two device pixels for each picture pixel, and for the labels in a group. The last test reads the
 * canvas itself to see that text comes out without blended edges.
 */
#include "tests/qt/QtFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
constexpr TColor Red = RGB(255, 0, 0);

using PictureOnScreenTest = QtFixture;

TEST_F(PictureOnScreenTest, TheWindowShowsThePicture) {
    Canvas().Pen.Color = Red;
    Canvas().Brush.Color = Red;
    Canvas().Rectangle(0, 0, Box.Width(), Box.Height());
    Canvas().Pen.Color = clWhite;
    Canvas().MoveTo(0, 0);
    Canvas().LineTo(100, 80);
    Application->ProcessMessages();
    // QImage's equality also compares the format, so the grab is converted to the format
    // PictureImage uses.
    const QImage screen = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = PictureImage();
    ASSERT_EQ(screen.size(), picture.size());
    const QRect box(Box.Left, Box.Top, Box.Width(), Box.Height());
    EXPECT_EQ(screen.copy(box), picture.copy(box));
}

TEST_F(PictureOnScreenTest, ADenseScreenShowsEachPicturePixelAsASharpSquare) {
    Canvas().SetPixel(10, 10, Red);
    Canvas().SetPixel(11, 10, clWhite);
    QImage screen(PictureImage().size() * 2, QImage::Format_RGB32);
    // A ratio of 2 on an image of twice the size makes each picture pixel cover a square of 2 by
    // 2.
    screen.setDevicePixelRatio(2);
    Window()->render(&screen);
    const int x = 2 * (Box.Left + 10);
    const int y = 2 * (Box.Top + 10);
    // Red fills columns x and x + 1, white x + 2 and x + 3; the gray points one step outside catch
    // a square that is shifted or blurred.
    const std::vector<std::pair<QPoint, TColor>> expected = {
        {{x - 1, y}, clGray},  {{x, y}, Red},         {{x + 1, y}, Red},         {{x, y + 1}, Red},
        {{x + 1, y + 1}, Red}, {{x + 2, y}, clWhite}, {{x + 3, y + 1}, clWhite}, {{x + 4, y}, clGray},
        {{x, y + 2}, clGray},  {{x, y - 1}, clGray}};
    for (const auto& [point, colour] : expected)
        EXPECT_EQ(Picture::ToColor(screen.pixel(point)), colour) << point.x() << ", " << point.y();
}

TEST_F(PictureOnScreenTest, AGroupShowsItsLabelsInTheirFontColourThroughItsFrame) {
    const TRect g = Form().GroupBoxSide->BoundsRect();
    const QImage group =
        Window()->grab(QRect(g.Left, g.Top, g.Width(), g.Height())).toImage().convertToFormat(QImage::Format_RGB32);
    const TRect r = Form().LabelInGroup->BoundsRect();
    int white = 0;
    // The label's bounds are relative to its group, so they index the grabbed group image
    // directly.
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) white += group.pixel(x, y) == Picture::ToPixel(clWhite);
    EXPECT_GT(white, 10);
}

TEST_F(PictureOnScreenTest, TextIsDrawnWithoutSmoothing) {
    Canvas().Brush.Color = clWhite;
    Canvas().Font.Color = Red;
    Canvas().TextOut(5, 6, "2000");
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor colour = Canvas().Pixel(5 + x, 6 + y);
            ink += colour == Red;
            // Smoothed text would leave shades between red and its background, and those fail
            // here.
            ASSERT_TRUE(colour == Red || colour == clWhite || colour == clTeal || colour == clGray)
                << std::hex << colour << " at " << x << ", " << y;
        }
    EXPECT_GT(ink, 20);
}

}  // namespace
