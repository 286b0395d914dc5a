#include "platform/TGroupBox.h"

#include "platform/Backend.h"
#include "platform/TApplication.h"

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateGroupBoxPeer(*this, ParentPeer()));
}
