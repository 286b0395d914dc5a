#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/TWinControl.h"

class RadioGroupPeer;

// A framed group of radio buttons, one item per row; ItemIndex is the selected item or -1.
class TRadioGroup : public TWinControl, public RadioGroupEvents {
public:
    TRadioGroup(TComponent* owner, TWinControl* parent);
    RadioGroupPeer* Peer() const;
    bool ShowsPicture() const override { return true; }
    void SetItems(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // An index outside the items selects none.
    void SetItemIndex(int index);
    // The peer reports the user's choice.
    void ItemChosen(int index) override { itemIndex_ = index; }

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};
