#pragma once

#include <string>
#include <vector>

#include "platform/TControl.h"

// A caption painted as part of its parent's picture: a box of the label's colour with the text on
// it, from the top-left corner, broken at spaces into lines that fit when WordWrap is set.
class TLabel : public TGraphicControl {
public:
    TLabel(TComponent* owner, TWinControl* parent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    GraphicRole AccessibleRole() const override { return GraphicRole::Text; }
    void Paint(Picture& picture, const TRect& clip) const override;

private:
    std::vector<std::string> Lines() const;

    bool wordWrap_ = false;
};
