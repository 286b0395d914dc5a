/*
 * Builds the test window from a design held in code and records what its event handlers receive.
 * The constructor passes two tables to LoadDesign: Design() lists the controls with their
 * properties and handler names, and Published() ties those names to the form's pointer members and
 * lambdas. A name must therefore be spelled the same in both. The handlers append to Presses or
 * count in Clicks and Ticks, and a click also runs the action a test may have set.
 */
#include "tests/platform/TestForm.h"

// Loading happens in the body, after the member initializers; any earlier, they would set the
// bound pointers back to nullptr.
TTestForm::TTestForm(TComponent* owner) : TForm(owner) { LoadDesign(Design(), Published()); }

FormDesign TTestForm::Design() {
    FormDesign design{.Caption = "Platform test", .ClientWidth = 320, .ClientHeight = 200, .Color = clGray};
    // Turns edges into a place and size: {140, 10, 200, 35} becomes left 140, top 10, width 60,
    // height 25.
    const auto at = [](ControlDesign control, const TRect& r) {
        control.Left = r.Left;
        control.Top = r.Top;
        control.Width = r.Width();
        control.Height = r.Height();
        return control;
    };
    // Children name their parent, which comes before them here, and their rectangles count from
    // its corner. Tab orders are per parent: the group is 0 and the button 1, while inside the
    // group the radio group, edit box and track bar are 0, 1 and 2.
    design.Controls = {
        at({.Name = "PaintBoxBack", .Kind = ControlKind::PaintBox}, BoxRect),
        at({.Name = "PaintBoxFront", .Kind = ControlKind::PaintBox, .Color = clTeal, .OnMouseDown = "BoxMouseDown"},
           BoxRect),
        at({.Name = "LabelOver", .Kind = ControlKind::Label, .Caption = "2x", .FontColor = clAqua, .Visible = false},
           LabelRect),
        at({.Name = "ButtonAct", .Kind = ControlKind::Button, .Caption = "Act", .TabOrder = 1, .OnClick = "ActClick"},
           {140, 10, 200, 35}),
        at({.Name = "GroupBoxSide",
            .Kind = ControlKind::GroupBox,
            .Caption = " Side ",
            .FontColor = clWhite,
            .TabOrder = 0},
           {140, 40, 310, 190}),
        at({.Name = "LabelInGroup", .Kind = ControlKind::Label, .Parent = "GroupBoxSide", .Caption = "Inside"},
           {10, 20, 60, 33}),
        at({.Name = "EditInGroup",
            .Kind = ControlKind::Edit,
            .Parent = "GroupBoxSide",
            .FontColor = clBlack,
            .TabOrder = 1},
           {70, 16, 160, 37}),
        at({.Name = "RadioGroupPick",
            .Kind = ControlKind::RadioGroup,
            .Parent = "GroupBoxSide",
            .Caption = " Pick ",
            .TabOrder = 0,
            .Items = {"One", "Two", "Three"},
            .ItemIndex = 0},
           {10, 40, 160, 110}),
        at({.Name = "TrackBarSpeed",
            .Kind = ControlKind::TrackBar,
            .Parent = "GroupBoxSide",
            .TabOrder = 2,
            .Min = 0,
            .Max = 200,
            .Position = 200,
            .Frequency = 20,
            .ThumbLength = 10},
           {10, 115, 160, 140}),
        {.Name = "TimerTick", .Kind = ControlKind::Timer, .Interval = 10, .OnTimer = "Tick"},
    };
    return design;
}

PublishedNames TTestForm::Published() {
    return {
        .Fields = {{"PaintBoxBack", BindField(PaintBoxBack)},
                   {"PaintBoxFront", BindField(PaintBoxFront)},
                   {"LabelOver", BindField(LabelOver)},
                   {"ButtonAct", BindField(ButtonAct)},
                   {"GroupBoxSide", BindField(GroupBoxSide)},
                   {"LabelInGroup", BindField(LabelInGroup)},
                   {"EditInGroup", BindField(EditInGroup)},
                   {"RadioGroupPick", BindField(RadioGroupPick)},
                   {"TrackBarSpeed", BindField(TrackBarSpeed)},
                   {"TimerTick", BindField(TimerTick)}},
        .NotifyHandlers = {{"ActClick",
                            [this](TObject*) {
                                // Counted first, so the action already sees this click.
                                ++Clicks;
                                // Calling an empty std::function would throw.
                                if (ClickAction) ClickAction();
                            }},
                           {"Tick", [this](TObject*) { ++Ticks; }}},
        .MouseHandlers = {{"BoxMouseDown",
                           [this](TObject* sender, TMouseButton button, TShiftState, int x, int y) {
                               Presses.push_back({sender, button, x, y});
                           }}},
    };
}
