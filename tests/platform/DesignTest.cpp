/*
 * Builds a form from a small design and a table of published names, then checks what comes out.
 * SmallDesign and SmallNames together make a pair that loads, and each test starts from a fresh
 * copy of it. The first test adds fields to bind and checks the window, the controls and the
 * painted pixels. The parameterized test lets its case spoil one thing in the pair and expects an
 * exception from the form's constructor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Picture.h"
#include "platform/TApplication.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"

namespace {

// A form built from any design, for checking how designs are loaded.
class TDesignedForm : public TForm {
public:
    // The design is loaded inside the constructor, so a design that cannot be loaded leaves no
    // form behind: the exception comes out of the constructor itself, where EXPECT_THROW waits for
    // it.
    TDesignedForm(const FormDesign& design, const PublishedNames& published) : TForm(Application) {
        LoadDesign(design, published);
    }
};

// The picture is 3 by 2 pixels, green with a white pixel at (1, 1), and smaller than the 9 by 9
// the image control asks for, so the two sizes can be told apart. The lambda captures the bitmap
// by value because the local is gone by the time the design is loaded.
FormDesign SmallDesign() {
    TBitmap picture(3, 2, RGB(0, 200, 0));
    picture.SetPixel(1, 1, clWhite);
    return {.Caption = "Small",
            .ClientWidth = 60,
            .ClientHeight = 40,
            .Controls = {
                {.Name = "Box", .Kind = ControlKind::PaintBox, .Width = 30, .Height = 30, .OnMouseDown = "BoxDown"},
                {.Name = "Picture",
                 .Kind = ControlKind::Image,
                 .Left = 40,
                 .Top = 5,
                 .Width = 9,
                 .Height = 9,
                 .Picture = [picture] { return picture; }},
                {.Name = "Caption",
                 .Kind = ControlKind::Label,
                 .Left = 40,
                 .Top = 20,
                 .Width = 20,
                 .Height = 13,
                 .Caption = "ok"},
                {.Name = "Tick", .Kind = ControlKind::Timer, .Enabled = false, .OnTimer = "Tick"}}};
}

// Holds the two handler names that SmallDesign refers to. The handlers do nothing, as the tests
// look at whether a name is found and not at what the handler does.
PublishedNames SmallNames() {
    return {.NotifyHandlers = {{"Tick", [](TObject*) {}}},
            .MouseHandlers = {{"BoxDown", [](TObject*, TMouseButton, TShiftState, int, int) {}}}};
}

TEST(DesignTest, BuildsTheWindowAndEveryControlWithItsProperties) {
    TImage* image = nullptr;
    TLabel* label = nullptr;
    PublishedNames names = SmallNames();
    names.Fields = {{"Picture", BindField(image)}, {"Caption", BindField(label)}};
    TDesignedForm form(SmallDesign(), names);
    EXPECT_EQ(form.Caption(), "Small");
    EXPECT_EQ(form.ClientWidth(), 60);
    EXPECT_EQ(form.ClientHeight(), 40);
    // The design names no colours, so this and the label's two colours below are what a form and a
    // label get by default.
    EXPECT_EQ(form.Color(), clGray);
    ASSERT_NE(image, nullptr);
    // The image takes the size of its picture and not the 9 by 9 of the design: 40 + 3 = 43 and 5
    // + 2 = 7.
    EXPECT_EQ(image->BoundsRect(), (TRect{40, 5, 43, 7}));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Font().Color, clWindowText);
    EXPECT_EQ(label->Color(), clGray);
    EXPECT_EQ(form.FindComponent("Caption"), label);
    EXPECT_EQ(form.FindComponent("Nothing"), nullptr);
    EXPECT_NE(dynamic_cast<TPaintBox*>(form.FindComponent("Box"))->OnMouseDown, nullptr);

    form.Show();
    const Picture& picture = form.ClientPicture();
    EXPECT_EQ(picture.ColorAt(40, 5), RGB(0, 200, 0));
    // Window pixel (41, 6) is pixel (1, 1) of the picture placed at (40, 5). Column 43 below is
    // the first one right of it, so the form's grey shows there.
    EXPECT_EQ(picture.ColorAt(41, 6), clWhite);
    EXPECT_EQ(picture.ColorAt(43, 5), clGray);
}

// One way to spoil a pair that would load. Break gets both halves by reference and changes one of
// them; Name becomes part of the test's name, so it has to be unique and free of spaces.
struct BrokenDesign {
    const char* Name;
    std::function<void(FormDesign&, PublishedNames&)> Break;
};

class BrokenDesignTest : public ::testing::TestWithParam<BrokenDesign> {};

TEST_P(BrokenDesignTest, ThrowsAnException) {
    FormDesign design = SmallDesign();
    PublishedNames names = SmallNames();
    GetParam().Break(design, names);
    EXPECT_THROW(TDesignedForm(design, names), Exception);
}

// Targets for BindField in the cases below. At namespace scope the lambdas can name them without a
// capture.
TImage* unusedImage = nullptr;
TLabel* unusedLabel = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Designs, BrokenDesignTest,
    ::testing::Values(
        BrokenDesign{"UnknownClickHandler",
                     [](FormDesign& d, PublishedNames&) {
                         d.Controls.push_back({.Name = "Go", .Kind = ControlKind::Button, .OnClick = "GoClick"});
                     }},
        BrokenDesign{"UnknownMouseHandler", [](FormDesign&, PublishedNames& n) { n.MouseHandlers.clear(); }},
        BrokenDesign{"UnknownTimerHandler", [](FormDesign&, PublishedNames& n) { n.NotifyHandlers.clear(); }},
        BrokenDesign{"FieldWithoutControl",
                     [](FormDesign&, PublishedNames& n) {
                         n.Fields = {{"Missing", BindField(unusedImage)}};
                     }},
        BrokenDesign{"FieldOfAnotherType",
                     [](FormDesign&, PublishedNames& n) {
                         // The control exists but is an image, while the field wants a label, so a
                         // matching name alone is not enough.
                         n.Fields = {{"Picture", BindField(unusedLabel)}};
                     }},
        BrokenDesign{"UnknownParent",
                     [](FormDesign& d, PublishedNames&) {
                         d.Controls.push_back({.Name = "Lost", .Kind = ControlKind::Label, .Parent = "Nowhere"});
                     }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
