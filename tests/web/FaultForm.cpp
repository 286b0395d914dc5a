/*
 * Builds a small form from a design written in code, with a button whose handler throws and two
 * counters beside it. One counter follows clicks on the other button, the second a timer of 50 ms,
 * so the boxes show whether events still arrive after the exception. The design refers to fields
 * and handlers by name, and Published supplies what those names stand for.
 */
#include "tests/web/FaultForm.h"

#include <string>

FaultForm::FaultForm(TComponent* owner) : TForm(owner) {
    using K = ControlKind;
    FormDesign design{.Caption = "Fault page", .ClientWidth = 300, .ClientHeight = 120, .Color = clGray};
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
    // The names in the design must match those in Published, for example OnClick "FailClick" and
    // the handler listed under "FailClick".
    LoadDesign(design, Published());
}

// The handlers capture this, so they must not be called after the form is gone.
PublishedNames FaultForm::Published() {
    return {
        .Fields = {{"ButtonFail", BindField(ButtonFail)},
                   {"ButtonCount", BindField(ButtonCount)},
                   {"EditClicks", BindField(EditClicks)},
                   {"EditTicks", BindField(EditTicks)},
                   {"TimerTick", BindField(TimerTick)}},
        .NotifyHandlers = {{"FailClick", [this](TObject* sender) { FailClick(sender); }},
                           {"CountClick", [this](TObject* sender) { CountClick(sender); }},
                           {"TickTimer", [this](TObject* sender) { TickTimer(sender); }}},
    };
}

// Nothing here catches the exception: it leaves the handler for whoever called it.
void FaultForm::FailClick(TObject*) { throw Exception(FailMessage); }

// The count goes up before it is shown, so the first click writes 1.
void FaultForm::CountClick(TObject*) { EditClicks->SetText(std::to_string(++clicks_)); }

void FaultForm::TickTimer(TObject*) { EditTicks->SetText(std::to_string(++ticks_)); }
