/*
 * Keeps a list of items and a selected index, and passes both on to a native radio group peer.
 */
#include "platform/TRadioGroup.h"

#include "platform/Backend.h"
#include "platform/TForm.h"

TRadioGroup::TRadioGroup(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(ParentForm().PlatformBackend().CreateRadioGroupPeer(*this, ParentPeer()));
}

RadioGroupPeer* TRadioGroup::Peer() const { return static_cast<RadioGroupPeer*>(TWinControl::Peer()); }

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    // The old index could name a different item in the new list, or none.
    itemIndex_ = -1;
    Peer()->SetItems(items);
}

void TRadioGroup::SetItemIndex(int index) {
    // With three items, 0 to 2 are kept, while 3 and -5 both become -1.
    itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    Peer()->SetItemIndex(itemIndex_);
}
