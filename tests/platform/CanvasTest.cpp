/*
 * Checks canvas drawing pixel by pixel against a picture computed in the test. Each test draws
 * through Canvas() in paint box coordinates, then ExpectBox compares the window with a function
 * that gives the expected colour, or nothing where the grey should show through. Since the area
 * around the box is compared as well, a shape that spills over its edge fails. The parameterised
 * tests put shapes inside, across and wholly outside the box, which the cases treat as 100 x 80
 * pixels.
 */
#include <optional>

#include "tests/platform/FormFixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

class CanvasTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // The form is shown before a test body draws on its canvas.
        Form().Show();
    }
    // The expected window: grey everywhere, and inside the paint box whatever `drawn` says (or grey).
    void ExpectBox(const std::function<std::optional<TColor>(int x, int y)>& drawn) {
        // ExpectPicture works in window coordinates, while drawn gets coordinates relative to the
        // box, as the canvas calls do.
        ExpectPicture([&](int x, int y) {
            if (!Box.Contains(x, y)) return clGray;
            return drawn(x - Box.Left, y - Box.Top).value_or(clGray);
        });
    }
};

// X2 and Y2 lie one past the last column and row: 8 to 12 covers columns 8, 9, 10 and 11.
struct RectangleCase {
    const char* Name;
    int X1, Y1, X2, Y2;
    TColor Pen, Brush;
};

class RectangleTest : public CanvasTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleTest, CoversTheColumnsAndRowsBeforeItsSecondCornerClippedToTheBox) {
    const RectangleCase& c = GetParam();
    Canvas().Pen.Color = c.Pen;
    Canvas().Brush.Color = c.Brush;
    Canvas().Rectangle(c.X1, c.Y1, c.X2, c.Y2);
    ExpectBox([&](int x, int y) -> std::optional<TColor> {
        if (x < c.X1 || x >= c.X2 || y < c.Y1 || y >= c.Y2) return std::nullopt;
        // The outline is worked out from the unclipped corners, so an edge outside the box is not
        // redrawn at the border. From -10 to 5, column 0 shows the brush between the top and
        // bottom rows, and only column 4 shows the pen.
        const bool outline = x == c.X1 || x == c.X2 - 1 || y == c.Y1 || y == c.Y2 - 1;
        return outline ? c.Pen : c.Brush;
    });
}

// OutlineAndFill covers columns 10 to 16 and rows 20 to 24, which leaves a fill of 5 x 3 pixels. A
// rectangle one or two pixels wide has no inside, so its brush colour must not appear.
INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleTest,
                         ::testing::Values(RectangleCase{"Cell", 8, 12, 12, 16, clWhite, clWhite},
                                           RectangleCase{"CellInTheCorner", 0, 0, 4, 4, Red, Red},
                                           RectangleCase{"LastCell", 96, 76, 100, 80, clWhite, clWhite},
                                           RectangleCase{"OutlineAndFill", 10, 20, 17, 25, Red, Blue},
                                           RectangleCase{"OnePixel", 5, 5, 6, 6, Red, Blue},
                                           RectangleCase{"TwoByTwoIsAllOutline", 5, 5, 7, 7, Red, Blue},
                                           RectangleCase{"BeyondTheLeftEdge", -10, 10, 5, 20, Red, Blue},
                                           RectangleCase{"BeyondTheTopEdge", 10, -10, 20, 5, Red, Blue},
                                           RectangleCase{"BeyondTheRightEdge", 95, 10, 110, 20, Red, Blue},
                                           RectangleCase{"BeyondTheBottomEdge", 10, 75, 20, 90, Red, Blue},
                                           RectangleCase{"BeyondEveryEdge", -5, -5, 105, 85, Red, Blue},
                                           RectangleCase{"WhollyOutside", 100, 0, 110, 10, Red, Blue}),
                         [](const auto& info) { return std::string(info.param.Name); });

// From and To are in box coordinates and may lie outside the box.
struct LineCase {
    const char* Name;
    TPoint From, To;
    // Whether the line covers a pixel of the box.
    std::function<bool(int x, int y)> Covers;
};

class LineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsUpToButNotIncludingItsEndAndMovesThePen) {
    const LineCase& c = GetParam();
    Canvas().Pen.Color = Red;
    Canvas().MoveTo(c.From.X, c.From.Y);
    Canvas().LineTo(c.To.X, c.To.Y);
    // The pen moves to the end point even though that pixel is not drawn, and even when it lies
    // outside the box.
    EXPECT_EQ(Canvas().PenPos(), c.To);
    ExpectBox([&](int x, int y) -> std::optional<TColor> {
        if (c.Covers(x, y)) return Red;
        return std::nullopt;
    });
}

// The pixel left out depends on the direction: from 2 to 9 the line covers 2 to 8, from 9 to 2 it
// covers 9 to 3. The cases that cross an edge expect the same pixels as the unclipped line, less
// those outside the box.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        LineCase{"Rightward", {2, 3}, {9, 3}, [](int x, int y) { return y == 3 && x >= 2 && x < 9; }},
        LineCase{"Leftward", {9, 3}, {2, 3}, [](int x, int y) { return y == 3 && x > 2 && x <= 9; }},
        LineCase{"Downward", {4, 1}, {4, 6}, [](int x, int y) { return x == 4 && y >= 1 && y < 6; }},
        LineCase{"Upward", {4, 6}, {4, 1}, [](int x, int y) { return x == 4 && y > 1 && y <= 6; }},
        LineCase{"Diagonal", {1, 1}, {5, 5}, [](int x, int y) { return x == y && x >= 1 && x < 5; }},
        LineCase{"Antidiagonal", {10, 0}, {5, 5}, [](int x, int y) { return x + y == 10 && x > 5 && x <= 10; }},
        LineCase{"Shallow",
                 {0, 0},
                 {6, 2},
                 [](int x, int y) {
                     // The line rises one row in three columns, and each column takes the nearest
                     // row: x = 1 gives 0.33, so row 0, and x = 2 gives 0.67, so row 1. The end
                     // (6, 2) is left out.
                     static const std::vector<TPoint> pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
                     return std::find(pixels.begin(), pixels.end(), TPoint{x, y}) != pixels.end();
                 }},
        LineCase{"Steep",
                 {0, 0},
                 {2, 6},
                 [](int x, int y) {
                     // The shallow line with x and y swapped, so here each row takes the nearest
                     // column.
                     static const std::vector<TPoint> pixels{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}};
                     return std::find(pixels.begin(), pixels.end(), TPoint{x, y}) != pixels.end();
                 }},
        LineCase{"NoLength", {7, 7}, {7, 7}, [](int, int) { return false; }},
        LineCase{"AcrossTheWholeBox", {-50, 40}, {300, 40}, [](int, int y) { return y == 40; }},
        LineCase{"DownThroughTopAndBottom", {60, -20}, {60, 120}, [](int x, int) { return x == 60; }},
        LineCase{"InFromTheTopLeftCorner", {-3, -3}, {5, 5}, [](int x, int y) { return x == y && x < 5; }},
        LineCase{"OutThroughTheBottomRightCorner",
                 {95, 75},
                 {110, 90},
                 [](int x, int y) { return x - 95 == y - 75 && x >= 95; }},
        LineCase{"WhollyOutside", {-10, -10}, {-10, 50}, [](int, int) { return false; }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CanvasTest, LinesFollowOnFromThePenSoAPolylineDrawsEveryCorner) {
    Canvas().Pen.Color = Red;
    Canvas().MoveTo(0, 0);
    Canvas().LineTo(0, 79);
    // The first line stops short of (0, 79). This one starts there and draws it, so the corner has
    // no gap, while its own end (99, 79) stays grey.
    Canvas().LineTo(99, 79);
    ExpectBox([](int x, int y) -> std::optional<TColor> {
        if ((x == 0 && y < 79) || (y == 79 && x < 99)) return Red;
        return std::nullopt;
    });
}

struct PixelCase {
    const char* Name;
    int X, Y;
};

class SetPixelTest : public CanvasTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(SetPixelTest, SetsExactlyThatPixelWhenItLiesInTheBox) {
    const PixelCase& c = GetParam();
    Canvas().SetPixel(c.X, c.Y, Blue);
    // For a point outside the box no pixel is expected to change, neither in the box nor in the
    // grey around it.
    const bool inside = c.X >= 0 && c.X < Box.Width() && c.Y >= 0 && c.Y < Box.Height();
    ExpectBox([&](int x, int y) -> std::optional<TColor> {
        if (inside && x == c.X && y == c.Y) return Blue;
        return std::nullopt;
    });
    if (inside) {
        EXPECT_EQ(Canvas().Pixel(c.X, c.Y), Blue);
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, SetPixelTest,
                         ::testing::Values(PixelCase{"TopLeft", 0, 0}, PixelCase{"BottomRight", 99, 79},
                                           PixelCase{"Middle", 50, 40}, PixelCase{"LeftOfTheBox", -1, 0},
                                           PixelCase{"AboveTheBox", 0, -1}, PixelCase{"RightOfTheBox", 100, 0},
                                           PixelCase{"BelowTheBox", 0, 80}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CanvasTest, TextOutDrawsTheFontColourOnABoxOfTheBrushColour) {
    Canvas().Brush.Color = clWhite;
    Canvas().Font.Color = Red;
    Canvas().TextOut(5, 6, "2000");
    // Four characters wide, for "2000", and one line high.
    const TRect text{5, 6, 5 + 4 * TestBackend::CharWidth, 6 + TestBackend::LineHeight};
    int inkPixels = 0;
    ExpectBox([&](int x, int y) -> std::optional<TColor> {
        // At takes window coordinates, so the box offset is added back.
        if (!text.Contains(x, y)) return std::nullopt;
        // Without antialiasing every pixel of the box is either ink or background.
        const TColor actual = At(x + Box.Left, y + Box.Top);
        if (actual == Red) ++inkPixels;
        // A pixel that is not ink is expected to be white, so a blended shade fails.
        return actual == Red ? Red : clWhite;
    });
    // A plain white box would pass the comparison above, so enough ink has to be there too.
    EXPECT_GT(inkPixels, 20);
}

TEST_F(CanvasTest, TextOutPastTheBoxCornerStaysInsideTheBox) {
    Canvas().Brush.Color = clWhite;
    Canvas().TextOut(90, 72, "Population Repeats");
    int drawn = 0;
    ExpectPicture([&](int x, int y) {
        if (!Box.Contains(x, y)) return clGray;
        if (At(x, y) != clGray) ++drawn;
        // Inside the box the picture is compared with itself and can't fail. What is tested is
        // that the window around the box stays grey.
        return At(x, y);
    });
    // The last pixel of the box must be painted, which shows that the text reached both edges and
    // was cut there instead of ending short of them.
    EXPECT_NE(At(Box.Right - 1, Box.Bottom - 1), clGray);
    EXPECT_GT(drawn, 0);
}

}  // namespace
