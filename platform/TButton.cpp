#include "platform/TButton.h"

#include "platform/Backend.h"
#include "platform/TApplication.h"

TButton::TButton(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateButtonPeer(*this, ParentPeer()));
}

void TButton::Click() {
    Application->Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}
