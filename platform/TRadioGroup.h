#pragma once

#include <string>
#include <vector>

#include "TWinControl.h"

// A framed group of radio buttons, one item per row; ItemIndex is the selected item or -1.
class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TComponent* owner, TWinControl* parent);
    void SetCaption(const std::string& caption) override;
    void SetItems(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    std::vector<std::string> items_;
};
