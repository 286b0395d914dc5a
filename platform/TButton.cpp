/*
 * Makes the button's peer with the form's backend and passes each click to OnClick through the
 * form's Dispatch.
 */
#include "platform/TButton.h"

#include "platform/Backend.h"
#include "platform/TForm.h"

TButton::TButton(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(ParentForm().PlatformBackend().CreateButtonPeer(*this, ParentPeer()));
}

void TButton::Click() {
    ParentForm().Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}
