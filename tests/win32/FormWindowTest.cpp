#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/TLabel.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32FormPeer.h"
#include "tests/win32/Win32Fixture.h"

namespace {

constexpr TRect Box = TTestForm::BoxRect;

using FormWindowTest = Win32Fixture;

// Right and Bottom are exclusive: a rect from 10 to 12 gives the pixels 10 and 11 of each row. An
// empty rect gives an empty vector.
std::vector<Picture::Pixel> PicturePixels(const Picture& picture, const TRect& rect) {
    std::vector<Picture::Pixel> pixels;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        pixels.insert(pixels.end(), picture.Row(y) + rect.Left, picture.Row(y) + rect.Right);
    return pixels;
}

TEST_F(FormWindowTest, ClientAreaHasTheDesignedSizeAndTheWindowTheCaption) {
    RECT client;
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right - client.left, 320);
    EXPECT_EQ(client.bottom - client.top, 200);
    wchar_t title[64] = {};
    GetWindowTextW(Window(), title, 64);
    EXPECT_STREQ(title, L"Platform test");
}

TEST_F(FormWindowTest, PictureLivesInTheWindowsDibSection) {
    auto& peer = dynamic_cast<Win32FormPeer&>(*Form().Peer());
    // The DC is looked up by the address of the picture's first row, so a null result means that
    // the pixels lie outside the window's DIB section.
    EXPECT_NE(peer.PictureDc(Form().ClientPicture().Row(0)), nullptr);
}

// The paint box lies on the form; the label lies inside the group, which shows the picture through.
TEST_F(FormWindowTest, ScreenShowsThePictureOnTheFormAndThroughTheGroup) {
    TCanvas& canvas = *Form().PaintBoxFront->Canvas();
    canvas.Pen.Color = clYellow;
    canvas.Brush.Color = clFuchsia;
    canvas.Rectangle(10, 10, 60, 40);
    canvas.MoveTo(0, 79);
    canvas.LineTo(99, 0);
    const TRect label = Form().LabelInGroup->ClientRectInForm();
    for (const TRect& rect : {Box, label}) {
        const auto expected = PicturePixels(Form().ClientPicture(), rect);
        // The screen may lag behind the picture, so pending changes are pushed out and the pixels
        // read again until they match or the wait gives up.
        const bool shown = HandleMessagesUntil([&] {
            Application->ShowPendingChanges(true);
            return ShownPixels(Window(), rect) == expected;
        });
        EXPECT_TRUE(shown) << "the screen differs from the picture in " << rect.Left << ", " << rect.Top;
    }
}

TEST_F(FormWindowTest, GdiDrawsTextIntoThePictureOnlyInsideItsBox) {
    // Held by value, while after is a reference: the comparison needs the pixels from before the
    // label was shown.
    const Picture before = Form().ClientPicture();
    Form().LabelOver->SetVisible(true);
    const Picture& after = Form().ClientPicture();
    const TRect label = TTestForm::LabelRect;
    int ink = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x) {
            // The top byte is alpha. GDI text output can leave it at zero, so it is checked over
            // the whole picture, inside the label as well.
            ASSERT_EQ(after.Row(y)[x] >> 24, 0xFFu) << "pixel " << x << ", " << y << " is not opaque";
            if (!label.Contains(x, y))
                ASSERT_EQ(after.Row(y)[x], before.Row(y)[x]) << "pixel " << x << ", " << y;
            else if (after.ColorAt(x, y) == clAqua)
                ++ink;
        }
    // Only pixels of exactly clAqua were counted; blended edges of the letters do not add to the
    // ink.
    EXPECT_GT(ink, 10);
}

// A picture of its own memory gets its text through a DIB section of the backend's.
TEST_F(FormWindowTest, TextInAPictureOfItsOwnIsTheSameAsInTheWindowsPicture) {
    Form().LabelOver->SetVisible(true);
    const Picture& shown = Form().ClientPicture();
    Picture own;
    own.Resize(shown.Width(), shown.Height(), Form().PaintBoxFront->Color());
    own.SetDrawable(true);
    Form().LabelOver->Paint(own, own.Rect());
    const TRect label = TTestForm::LabelRect;
    // The pixels between the letters are compared too, so the background has to agree as well as
    // the text.
    EXPECT_EQ(PicturePixels(own, label), PicturePixels(shown, label));
}

struct ScaledPress {
    const char* Name;
    double Scale;
    int ScreenX;
    int ScreenY;
};

class ScaledPressTest : public Win32Fixture, public ::testing::WithParamInterface<ScaledPress> {};

// On a denser screen a press lands in the design pixel it lies in: screen pixels divided by the
// scale, truncated.
TEST_P(ScaledPressTest, LandsInTheDesignPixelItLiesIn) {
    const ScaledPress& press = GetParam();
    Win32Backend scaled(press.Scale);
    // Declared after the backend it is built on, so it is destroyed before it.
    Win32FormPeer window(scaled, Form());
    SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.ScreenX, press.ScreenY));
    ASSERT_EQ(Form().Presses.size(), 1u);
    // Presses are recorded relative to the paint box. With scale 1.5, screen x 34 is 22.67 in
    // design pixels, which floors to 22, and Box.Left comes off that.
    EXPECT_EQ(Form().Presses[0].X, static_cast<int>(std::floor(press.ScreenX / press.Scale)) - Box.Left);
    EXPECT_EQ(Form().Presses[0].Y, static_cast<int>(std::floor(press.ScreenY / press.Scale)) - Box.Top);
}

// The values tell truncating from rounding: 33 / 1.5 is exactly 22, while 34 / 1.5 = 22.67 and 26
// / 1.25 = 20.8 would round up to the next pixel.
INSTANTIATE_TEST_SUITE_P(Presses, ScaledPressTest,
                         ::testing::Values(ScaledPress{"OneAndAHalfOnAPixelEdge", 1.5, 33, 48},
                                           ScaledPress{"OneAndAHalfInsideAPixel", 1.5, 34, 49},
                                           ScaledPress{"OneAndAHalfLastThird", 1.5, 179, 164},
                                           ScaledPress{"TwoOddPixel", 2.0, 41, 61},
                                           ScaledPress{"OneAndAQuarter", 1.25, 26, 38}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct SharpScale {
    const char* Name;
    double Scale;
};

// Not at 1.25: there Wine's StretchBlt puts some picture pixels a screen pixel off the grid that ScreenBlocks reads,
// so even a copy of the picture at one screen pixel per picture pixel would seem to show edges.
class SharpTextTest : public Win32Fixture, public ::testing::WithParamInterface<SharpScale> {};

// The screen's pixels of each picture pixel of rect (those from ceil(p x scale) up to
// ceil((p + 1) x scale)), read from a window that shows the picture at the scale.
std::vector<std::vector<Picture::Pixel>> ScreenBlocks(HWND window, const TRect& rect, double scale) {
    const auto edge = [scale](int p) { return static_cast<int>(std::ceil(p * scale)); };
    const TRect screen{edge(rect.Left), edge(rect.Top), edge(rect.Right), edge(rect.Bottom)};
    const auto shown = ShownPixels(window, screen);
    std::vector<std::vector<Picture::Pixel>> blocks;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) {
            std::vector<Picture::Pixel>& block = blocks.emplace_back();
            for (int r = edge(y); r < edge(y + 1); ++r)
                for (int c = edge(x); c < edge(x + 1); ++c)
                    block.push_back(
                        shown[static_cast<std::size_t>((r - screen.Top) * screen.Width() + c - screen.Left)]);
        }
    return blocks;
}

// A copy of the picture made at one screen pixel per picture pixel shows every picture pixel as a
// block of one colour; the label's glyphs, drawn at the screen's resolution, have edges inside most
// of the pixels they ink that the screen shows with more than one of its own, while a filled
// rectangle stays whole blocks of its colour.
TEST_P(SharpTextTest, LabelTextIsDrawnAtTheScreensResolutionAndFillsStaySolid) {
    const double scale = GetParam().Scale;
    Form().LabelOver->SetVisible(true);
    TCanvas& canvas = *Form().PaintBoxFront->Canvas();
    canvas.Pen.Color = canvas.Brush.Color = clYellow;
    canvas.Rectangle(10, 10, 30, 20);
    Application->ShowPendingChanges(true);
    const Picture& picture = Form().ClientPicture();
    Win32Backend scaled(scale);
    Win32FormPeer window(scaled, Form());
    Picture::Pixel* memory = window.PictureMemory(picture.Width(), picture.Height());
    std::copy_n(picture.Row(0), picture.Stride() * static_cast<std::size_t>(picture.Height()), memory);
    window.SetClientSize(picture.Width(), picture.Height());
    window.Show();
    PaintWaiting(window.Handle());

    const Picture::Pixel background = Picture::ToPixel(Form().LabelOver->Color());
    int inked = 0;
    int mixed = 0;
    for (const auto& block : ScreenBlocks(window.Handle(), TTestForm::LabelRect, scale)) {
        if (block.size() < 2) continue;  // a pixel of one screen pixel cannot show an edge
        inked += std::any_of(block.begin(), block.end(), [&](Picture::Pixel p) { return p != background; });
        mixed += std::any_of(block.begin(), block.end(), [&](Picture::Pixel p) { return p != block[0]; });
    }
    EXPECT_GT(inked, 10);
    EXPECT_GE(2 * mixed, inked) << mixed << " of " << inked
                                << " inked picture pixels of several screen pixels show an edge";

    const TRect filled = TRect{10, 10, 30, 20}.Offset(Box.Left, Box.Top);
    int broken = 0;
    for (const auto& block : ScreenBlocks(window.Handle(), filled, scale))
        broken +=
            std::any_of(block.begin(), block.end(), [](Picture::Pixel p) { return p != Picture::ToPixel(clYellow); });
    EXPECT_EQ(broken, 0) << "picture pixels of the rectangle not shown as whole yellow blocks";
}

INSTANTIATE_TEST_SUITE_P(Scales, SharpTextTest,
                         ::testing::Values(SharpScale{"OneAndAHalf", 1.5}, SharpScale{"Two", 2.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
