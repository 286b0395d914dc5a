/*
 * Gives a group box its native peer, made under the parent's peer.
 */
#include "platform/TGroupBox.h"

#include "platform/Backend.h"
#include "platform/TForm.h"

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(ParentForm().PlatformBackend().CreateGroupBoxPeer(ParentPeer()));
}
