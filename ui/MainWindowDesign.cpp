/*
 * Describes the main window as data: one FormDesign with a list of ControlDesign rows, in which
 * parents and event handlers are given by name. Small builder functions fill in what controls of a
 * kind have in common. BuildDesign joins the fixed rows with rows derived from
 * CreatureDescriptors, so a creature's picture and count box come from the same table entry. The
 * pictures are painted while the design is built, because their size sets the size of their image
 * controls. MainWindowDesign builds everything on its first call and hands out the same object
 * afterwards.
 */
#include "ui/MainWindowDesign.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "control/Controller.h"
#include "core/CreatureCensus.h"
#include "ui/CreatureDescriptor.h"
#include "ui/CreatureLegend.h"
#include "ui/ProgramTitle.h"

namespace {

using K = ControlKind;
constexpr const char* Window = "";
// These names must equal those of the Group rows in BuildDesign, since a control refers to its
// parent by name. Renaming a group means changing both places.
constexpr const char* Control = "GroupBoxControl";
constexpr const char* Reset = "GroupBoxReset";
constexpr const char* Statistics = "GroupBoxStatistics";

// Every paint box is 400 x 400 and sits directly on the window. The initialisers here and in the
// builders below must keep the order in which ControlDesign declares its fields; a field left out
// takes its default.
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

// The two flags at the end are positional: a wrapping label has to pass visible as well, as
// LabelChangeInPop does with true, true.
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

// onClick is the handler's name as text, so the compiler does not notice a misspelt or renamed
// handler here.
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

// Parent and height are fixed, so this builder serves only edit boxes of the statistics group.
ControlDesign Edit(const char* name, int left, int top, int width, int tab, const std::string& accessibleName) {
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

// Changes only a first letter from a to z, so "north-east wide fish" becomes "North-east wide
// fish"; an empty text comes back as it is.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

ControlDesign PictureDesign(const CreatureDescriptor& creature) {
    // Painted once here for its size. The Picture function captures the bitmap by value, so it can
    // still return it after this local is gone.
    const TBitmap picture = CreaturePicture(creature.Kind);
    return {.Name = creature.Picture,
            .Kind = K::Image,
            .Parent = Statistics,
            .Left = creature.PictureLeft,
            .Top = creature.PictureTop,
            .Width = picture.Width(),
            .Height = picture.Height(),
            .Picture = [picture] { return picture; },
            .AccessibleName = std::string("Picture of a ") + creature.Description};
}

ControlDesign CountBoxDesign(const CreatureDescriptor& creature, int tab) {
    // The box follows its picture: for the block, left is 225 + 27 = 252, and the width of 35 ends
    // it at 287, short of the next column at 300. Only the top comes from the descriptor directly.
    return Edit(creature.CountBox, creature.PictureLeft + CountBoxOffset, creature.CountBoxTop, 35, tab,
                Capitalised(creature.Description) + " count");
}

// The designer lists the pictures by their creature's name and the count boxes, which follow
// each other in the tab order, in the order of Creature.
void AddPictures(std::vector<ControlDesign>& controls) {
    // Pointers are sorted rather than the rows, because CreatureDescriptors is constant and has to
    // stay in the order of Creature for DescriptorOf. They remain valid, as the table lives as
    // long as the program.
    std::vector<const CreatureDescriptor*> byName;
    for (const CreatureDescriptor& creature : CreatureDescriptors) byName.push_back(&creature);
    // The key is the template's name, not the description or the control's name. strcmp compares
    // character codes, so capitals sort before small letters.
    std::sort(byName.begin(), byName.end(), [](const CreatureDescriptor* a, const CreatureDescriptor* b) {
        return std::strcmp(TemplateOf(a->Kind).Name, TemplateOf(b->Kind).Name) < 0;
    });
    for (const CreatureDescriptor* creature : byName) controls.push_back(PictureDesign(*creature));
}

void AddCountBoxes(std::vector<ControlDesign>& controls, int firstTab) {
    // The tab position is firstTab plus the creature's index: starting from 5, the block gets 5
    // and the last of the 18 rows gets 22.
    for (const CreatureDescriptor& creature : CreatureDescriptors)
        controls.push_back(CountBoxDesign(creature, firstTab + static_cast<int>(CreatureIndex(creature.Kind))));
}

FormDesign BuildDesign() {
    // The client size leaves a margin around the content: the plots end at 449 + 400 = 849 of 869
    // across and 257 + 400 = 657 of 682 down. The statistics group ends at the same right edge,
    // 312 + 537 = 849. Both plot paint boxes take the same place, and the labels for population
    // repeats lie within it and start hidden.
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
    };
    // Has to come after the assignment above, which replaces the whole list and would drop
    // pictures added earlier.
    AddPictures(design.Controls);
    // These controls take tab positions 0 to 4 in the statistics group, whatever their order in
    // the list. A further one with a tab position would also move the first position given to
    // AddCountBoxes below.
    design.Controls.insert(design.Controls.end(), {
        {.Name = "RadioGroupShow", .Kind = K::RadioGroup, .Parent = Statistics, .Left = 24, .Top = 28,
         .Width = 185, .Height = 80, .Caption = " Plot ", .TabOrder = 0,
         .Items = {"Population vs. Iterations", "New Pop vs. Old Pop", "New dPop vs. Old dPop"}, .ItemIndex = 0},
        Edit("EditPopulation", 128, 152, 65, 1, "Population"),
        Edit("EditIterations", 128, 125, 65, 2, "Iterations"),
        Edit("EditDeltaPop", 128, 179, 65, 3, "Delta Population"),
        Button("ButtonCountCreatures", Statistics, 225, 30, 138, 21, "Count Creatures", 4,
               "ButtonCountCreaturesClick"),
    });
    // clang-format on
    AddCountBoxes(design.Controls, 5);  // after Count Creatures
    return design;
}

}  // namespace

const FormDesign& MainWindowDesign() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together. Creature pictures are therefore not painted before the design is needed, and the
    // returned reference stays valid until the program ends.
    static const FormDesign design = BuildDesign();
    return design;
}
