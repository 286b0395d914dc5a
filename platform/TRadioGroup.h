#pragma once

#include <string>
#include <vector>

#include "TWinControl.h"

// A framed group of radio buttons, one item per row; ItemIndex is the selected item or -1.
class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TComponent* owner, TWinControl* parent);
    void SetCaption(const std::string& caption) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    void SetItems(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    // Stacks the items evenly in the space below the caption.
    void Arrange();

    std::vector<std::string> items_;
};
