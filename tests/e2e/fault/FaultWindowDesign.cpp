/*
 * Describes the fault window as data: two buttons, two edit boxes and a timer. The handler names
 * given here are the keys of the form's Published table, so a name changed on one side must change
 * on the other.
 */
#include "tests/e2e/fault/FaultWindowDesign.h"

const FormDesign& FaultWindowDesign() {
    // Built by the lambda on the first call and kept, so later calls return a reference to the
    // same object.
    static const FormDesign design = [] {
        using K = ControlKind;
        FormDesign design{.Caption = "Fault window", .ClientWidth = 300, .ClientHeight = 120, .Color = clGray};
        // The edit boxes carry accessible names because they have no caption. EditClicks sits
        // level with the Count button: 52 to 73 within 50 to 75.
        design.Controls = {
            {.Name = "ButtonFail",
             .Kind = K::Button,
             .Left = 10,
             .Top = 10,
             .Width = 80,
             .Height = 25,
             .Caption = "Fail",
             .TabOrder = 0,
             .OnClick = "FailClick"},
            {.Name = "ButtonCount",
             .Kind = K::Button,
             .Left = 10,
             .Top = 50,
             .Width = 80,
             .Height = 25,
             .Caption = "Count",
             .TabOrder = 1,
             .OnClick = "CountClick"},
            {.Name = "EditClicks",
             .Kind = K::Edit,
             .Left = 110,
             .Top = 52,
             .Width = 60,
             .Height = 21,
             .FontColor = clBlack,
             .TabOrder = 2,
             .AccessibleName = "Clicks"},
            {.Name = "EditTicks",
             .Kind = K::Edit,
             .Left = 110,
             .Top = 82,
             .Width = 60,
             .Height = 21,
             .FontColor = clBlack,
             .TabOrder = 3,
             .AccessibleName = "Ticks"},
            {.Name = "TimerTick", .Kind = K::Timer, .Interval = 50, .OnTimer = "TickTimer"},
        };
        return design;
    }();
    return design;
}
