#include "TRadioGroup.h"

#include "Backend.h"
#include "TApplication.h"

TRadioGroup::TRadioGroup(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateRadioGroupPeer(*this, ParentPeer()));
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    itemIndex_ = -1;
    static_cast<RadioGroupPeer*>(Peer())->SetItems(items);
}

void TRadioGroup::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    static_cast<RadioGroupPeer*>(Peer())->SetItemIndex(itemIndex_);
}
