#include "ui/MainWindowDesign.h"

#include "control/Controller.h"
#include "ui/CreatureLegend.h"
#include "ui/ProgramTitle.h"

namespace {

using K = ControlKind;
constexpr const char* Window = "";
constexpr const char* Control = "GroupBoxControl";
constexpr const char* Reset = "GroupBoxReset";
constexpr const char* Statistics = "GroupBoxStatistics";

ControlDesign PaintBox(const char* name, int left, int top, std::optional<TColor> colour, const char* onMouseDown,
                       const char* accessibleName) {
    return {.Name = name,
            .Kind = K::PaintBox,
            .Parent = Window,
            .Left = left,
            .Top = top,
            .Width = 400,
            .Height = 400,
            .Color = colour,
            .OnMouseDown = onMouseDown,
            .AccessibleName = accessibleName};
}

ControlDesign Label(const char* name, const char* parent, int left, int top, int width, int height, const char* caption,
                    std::optional<TColor> fontColour, bool visible = true, bool wordWrap = false) {
    return {.Name = name,
            .Kind = K::Label,
            .Parent = parent,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = caption,
            .FontColor = fontColour,
            .Visible = visible,
            .WordWrap = wordWrap};
}

ControlDesign Group(const char* name, const char* parent, int left, int top, int width, int height, const char* caption,
                    int tab) {
    return {.Name = name,
            .Kind = K::GroupBox,
            .Parent = parent,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = caption,
            .FontColor = clWhite,
            .TabOrder = tab};
}

ControlDesign Button(const char* name, const char* parent, int left, int top, int width, int height,
                     const char* caption, int tab, const char* onClick) {
    return {.Name = name,
            .Kind = K::Button,
            .Parent = parent,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = caption,
            .TabOrder = tab,
            .OnClick = onClick};
}

ControlDesign Edit(const char* name, int left, int top, int width, int tab, const char* accessibleName) {
    return {.Name = name,
            .Kind = K::Edit,
            .Parent = Statistics,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = 21,
            .FontColor = clBlack,
            .TabOrder = tab,
            .AccessibleName = accessibleName};
}

ControlDesign Image(const char* name, int left, int top, Creature creature, const char* accessibleName) {
    const TBitmap picture = CreaturePicture(creature);
    return {.Name = name,
            .Kind = K::Image,
            .Parent = Statistics,
            .Left = left,
            .Top = top,
            .Width = picture.Width(),
            .Height = picture.Height(),
            .Picture = [picture] { return picture; },
            .AccessibleName = accessibleName};
}

FormDesign BuildDesign() {
    FormDesign design{.Caption = ProgramTitle,
                      .ClientWidth = 869,
                      .ClientHeight = 682,
                      .Color = clGray,
                      .Font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText}};
    // One control a line, as the designer lists them.
    // clang-format off
    design.Controls = {
        PaintBox("PaintBoxPhasePopPop", 449, 257, std::nullopt, "", "Phase plot"),
        PaintBox("PaintBoxPopTime", 449, 257, std::nullopt, "", "Population plot"),
        Label("Label5", Window, 748, 288, 11, 13, "2x", clAqua, false),
        Label("Label6", Window, 764, 288, 11, 13, "3x", clLime, false),
        Label("Label7", Window, 780, 288, 11, 13, "4x", clYellow, false),
        Label("Label8", Window, 797, 288, 11, 13, "5x", clFuchsia, false),
        Label("Label9", Window, 812, 288, 11, 13, "6x", clWhite, false),
        Label("Label10", Window, 740, 272, 93, 13, "Population Repeats", std::nullopt, false),
        PaintBox("PaintBoxWorld", 24, 257, clTeal, "PaintBoxWorldMouseDown", "World"),
        Group("GroupBoxStatistics", Window, 312, 8, 537, 217, " Statistics ", 0),
        Group("GroupBoxControl", Window, 24, 16, 257, 217, " Control ", 1),
        {.Name = "Timer1", .Kind = K::Timer, .Interval = 1000, .Enabled = true, .OnTimer = "Timer1Timer"},

        Label("Label3", Control, 28, 60, 23, 13, "Slow", clWhite),
        Label("Label4", Control, 207, 60, 20, 13, "Fast", clWhite),
        Button("ButtonStep", Control, 95, 26, 60, 25, "Step", 0, "ButtonStepClick"),
        Button("ButtonRun", Control, 24, 26, 60, 25, "Run", 1, "ButtonRunClick"),
        Button("ButtonStop", Control, 167, 26, 60, 25, "Stop", 2, "ButtonStopClick"),
        {.Name = "TrackBar1", .Kind = K::TrackBar, .Parent = Control, .Left = 58, .Top = 60, .Width = 145,
         .Height = 25, .TabOrder = 3, .Min = 0, .Max = FastPosition, .Position = FastPosition, .Frequency = 20,
         .ThumbLength = 10, .AccessibleName = "Speed"},
        Group("GroupBoxReset", Control, 24, 85, 203, 89, " Reset ", 4),
        Button("ButtonRePaint", Control, 54, 186, 145, 20, "Re-Paint", 5, "ButtonRePaintClick"),

        Button("ButtonResetDead", Reset, 15, 50, 70, 25, "Dead", 0, "ButtonResetDeadClick"),
        Button("ButtonResetAlive", Reset, 111, 50, 70, 25, "Alive", 1, "ButtonResetAliveClick"),
        Button("ButtonResetRandom", Reset, 15, 20, 70, 25, "Random", 2, "ButtonResetRandomClick"),
        Button("ButtonResetRepeat", Reset, 111, 20, 70, 25, "Repeat", 3, "ButtonResetRepeatClick"),

        Label("Label1", Statistics, 70, 128, 43, 13, "Iterations", clWhite),
        Label("Label2", Statistics, 63, 155, 50, 13, "Population", clWhite),
        Label("LabelChangeInPop", Statistics, 32, 183, 80, 26, "Delta Population", clWhite, true, true),
        Image("ImageBlock", 225, 65, Creature::Block, "Picture of a block"),
        Image("ImageCross", 300, 65, Creature::Cross, "Picture of a cross"),
        Image("Image3", 375, 65, Creature::HBar, "Picture of a horizontal bar"),
        Image("ImageHHotdog", 375, 30, Creature::HHotDog, "Picture of a horizontal hot dog"),
        Image("Image5", 225, 140, Creature::NELongfish, "Picture of a north-east long fish"),
        Image("Image6", 225, 180, Creature::NEShortfish, "Picture of a north-east short fish"),
        Image("Image7", 225, 100, Creature::NEWidefish, "Picture of a north-east wide fish"),
        Image("Image8", 450, 140, Creature::NWLongfish, "Picture of a north-west long fish"),
        Image("Image9", 450, 180, Creature::NWShortfish, "Picture of a north-west short fish"),
        Image("Image10", 450, 100, Creature::NWWidefish, "Picture of a north-west wide fish"),
        Image("Image11", 300, 140, Creature::SELongfish, "Picture of a south-east long fish"),
        Image("Image12", 300, 180, Creature::SEShortfish, "Picture of a south-east short fish"),
        Image("Image14", 300, 100, Creature::SEWidefish, "Picture of a south-east wide fish"),
        Image("Image13", 375, 140, Creature::SWLongfish, "Picture of a south-west long fish"),
        Image("Image15", 375, 180, Creature::SWShortfish, "Picture of a south-west short fish"),
        Image("Image16", 375, 100, Creature::SWWidefish, "Picture of a south-west wide fish"),
        Image("Image17", 450, 65, Creature::VBar, "Picture of a vertical bar"),
        Image("ImageVHotdog", 450, 30, Creature::VHotDog, "Picture of a vertical hot dog"),
        {.Name = "RadioGroupShow", .Kind = K::RadioGroup, .Parent = Statistics, .Left = 24, .Top = 28,
         .Width = 185, .Height = 80, .Caption = " Plot ", .TabOrder = 0,
         .Items = {"Population vs. Iterations", "New Pop vs. Old Pop", "New dPop vs. Old dPop"}, .ItemIndex = 0},
        Edit("EditPopulation", 128, 152, 65, 1, "Population"),
        Edit("EditIterations", 128, 125, 65, 2, "Iterations"),
        Edit("EditDeltaPop", 128, 179, 65, 3, "Delta Population"),
        Button("ButtonCountCreatures", Statistics, 225, 30, 138, 21, "Count Creatures", 4,
               "ButtonCountCreaturesClick"),
        Edit("EditBlockCount", 252, 63, 35, 5, "Block count"),
        Edit("EditVHotDogCount", 477, 30, 35, 6, "Vertical hot dog count"),
        Edit("EditHHotDogCount", 402, 30, 35, 7, "Horizontal hot dog count"),
        Edit("EditCrossCount", 327, 63, 35, 8, "Cross count"),
        Edit("EditHBarCount", 402, 63, 35, 9, "Horizontal bar count"),
        Edit("EditVBarCount", 477, 63, 35, 10, "Vertical bar count"),
        Edit("EditNEWidefishCount", 252, 101, 35, 11, "North-east wide fish count"),
        Edit("EditSEWidefishCount", 327, 101, 35, 12, "South-east wide fish count"),
        Edit("EditSWWidefishCount", 402, 101, 35, 13, "South-west wide fish count"),
        Edit("EditNWWidefishCount", 477, 101, 35, 14, "North-west wide fish count"),
        Edit("EditNELongfishCount", 252, 142, 35, 15, "North-east long fish count"),
        Edit("EditSELongfishCount", 327, 142, 35, 16, "South-east long fish count"),
        Edit("EditSWLongfishCount", 402, 142, 35, 17, "South-west long fish count"),
        Edit("EditNWLongfishCount", 477, 142, 35, 18, "North-west long fish count"),
        Edit("EditNEShortfishCount", 252, 179, 35, 19, "North-east short fish count"),
        Edit("EditSEShortfishCount", 327, 179, 35, 20, "South-east short fish count"),
        Edit("EditSWShortfishCount", 402, 179, 35, 21, "South-west short fish count"),
        Edit("EditNWShortfishCount", 477, 179, 35, 22, "North-west short fish count"),
    };
    // clang-format on
    return design;
}

}  // namespace

const FormDesign& MainWindowDesign() {
    static const FormDesign design = BuildDesign();
    return design;
}
