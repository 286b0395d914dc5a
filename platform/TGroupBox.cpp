#include "TGroupBox.h"

#include "Backend.h"
#include "TApplication.h"

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateGroupBoxPeer(*this, ParentPeer()));
}
