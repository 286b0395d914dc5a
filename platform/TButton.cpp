#include "TButton.h"

#include "Backend.h"
#include "TApplication.h"

TButton::TButton(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateButtonPeer(*this, ParentPeer()));
}

void TButton::Click() {
    Application->Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}
