/*
 * Ties the fault window's design to this form's fields and handlers by name. The constructor
 * passes LoadDesign the design together with the table from Published, whose keys must match the
 * names the design uses.
 */
#include "tests/e2e/fault/FaultForm.h"

#include <string>

#include "tests/e2e/fault/FaultWindowDesign.h"

FaultForm::FaultForm(TComponent* owner) : TForm(owner) { LoadDesign(FaultWindowDesign(), Published()); }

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

// The exception is not caught here, so it leaves the handler for whatever called it.
void FaultForm::FailClick(TObject*) { throw Exception(FailMessage); }

// Counts before showing, so the first click shows 1.
void FaultForm::CountClick(TObject*) { EditClicks->SetText(std::to_string(++clicks_)); }

void FaultForm::TickTimer(TObject*) { EditTicks->SetText(std::to_string(++ticks_)); }
