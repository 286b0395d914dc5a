/*
 * Checks the form's look by forcing a paint and reading pixels back from the screen, together with
 * window styles and positions. The pixel checks repeat paint and read through HandleMessagesUntil
 * until the pixels match or its five seconds run out. The caption test runs once for each Caption,
 * whose Find function looks up the window to read after the fixture has created the form.
 */
#include "tests/win32/Win32Fixture.h"

#include <uxtheme.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

// The top byte is FF because ShownPixels sets it in every pixel it returns.
constexpr Picture::Pixel Lime = 0xFF00FF00u;

using WindowLookTest = Win32Fixture;

struct Caption {
    const char* Name;
    // The window that draws the caption, found on the test form.
    HWND (*Find)(TTestForm& form);
    int Height;
};

HWND GroupBox(TTestForm& form) { return dynamic_cast<Win32Control&>(*form.GroupBoxSide->Peer()).Handle(); }
HWND RadioGroup(TTestForm& form) { return dynamic_cast<Win32Control&>(*form.RadioGroupPick->Peer()).Handle(); }
HWND RadioItem(TTestForm& form) { return ChildWithText(RadioGroup(form), L"Two"); }

// GoogleTest finds this overload by the argument's namespace and prints the name in failure
// messages instead of the struct's bytes.
void PrintTo(const Caption& caption, std::ostream* out) { *out << caption.Name; }

class CaptionColourTest : public Win32Fixture, public ::testing::WithParamInterface<Caption> {};

// Captions take the font's colour, as on the other platforms, whatever the visual style would draw.
TEST_P(CaptionColourTest, IsDrawnInTheFontsColour) {
    // Both groups are coloured for every parameter; the radio item gets no font of its own here,
    // so its caption must follow the group's.
    for (TWinControl* control :
         {static_cast<TWinControl*>(Form().GroupBoxSide), static_cast<TWinControl*>(Form().RadioGroupPick)}) {
        TFont font = control->Font();
        font.Color = clLime;
        control->SetFont(font);
    }
    const HWND window = GetParam().Find(Form());
    ASSERT_NE(window, nullptr);
    RECT client;
    GetClientRect(window, &client);
    const TRect strip{0, 0, client.right, GetParam().Height};
    // Ten exact matches are enough: blended pixels at the edges of letters differ from Lime and do
    // not count.
    const bool lime = HandleMessagesUntil([&] {
        PaintWaiting(Window());
        const auto shown = ShownPixels(window, strip);
        return std::count(shown.begin(), shown.end(), Lime) >= 10;
    });
    EXPECT_TRUE(lime) << "no caption in the font's colour";
    // A visual style draws in its own colours on Windows, even where Wine would take the font's.
    EXPECT_EQ(GetWindowTheme(window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionColourTest,
                         ::testing::Values(Caption{"GroupBox", GroupBox, 14}, Caption{"RadioGroup", RadioGroup, 14},
                                           Caption{"RadioItem", RadioItem, 20}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowLookTest, WindowIsSizeableWithTheSystemMenuAndBothBoxes) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
    // WS_OVERLAPPEDWINDOW is several style bits, so the masked value is compared with the whole
    // set; a nonzero test would pass with just one of them.
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
}

// A larger window shows the controls where they were and the form's grey beyond the picture.
TEST_F(WindowLookTest, ResizedWindowKeepsTheControlsInPlaceAndShowsTheFormsColourBeyond) {
    const HWND button = WindowOf(*Form().ButtonAct);
    const auto place = [&] {
        RECT r;
        GetWindowRect(button, &r);
        // A RECT is laid out as two POINTs, hence the count of 2. Mapping from the screen to the
        // form's client area makes the place independent of where the form stands.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
        return std::make_pair(r.left, r.top);
    };
    const auto before = place();
    RECT frame;
    GetWindowRect(Window(), &frame);
    // The outer size grows by 100 and 80 while the borders stay the same, so the client area grows
    // by as much: the asserts expect 320 + 100 = 420 and 200 + 80 = 280.
    SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left + 100, frame.bottom - frame.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(Window(), &client);
    ASSERT_EQ(client.right, 420);
    ASSERT_EQ(client.bottom, 280);
    EXPECT_EQ(place(), before);
    // Samples to the right of the 320 x 200 picture, below it, and in the corner beyond both
    // edges.
    for (const TRect& beyond : {TRect{320, 0, 420, 80}, TRect{0, 200, 100, 280}, TRect{320, 200, 420, 280}}) {
        const bool shown = HandleMessagesUntil([&] {
            PaintWaiting(Window());
            const auto shown = ShownPixels(Window(), beyond);
            return std::all_of(shown.begin(), shown.end(), [](Picture::Pixel p) { return p == 0xFF808080u; });
        });
        EXPECT_TRUE(shown) << "not grey beyond the picture at " << beyond.Left << ", " << beyond.Top;
    }
}

}  // namespace
