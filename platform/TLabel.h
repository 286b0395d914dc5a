#pragma once

#include "TControl.h"

// A caption painted as part of its parent's picture: a box of the parent's colour with the text on it.
class TLabel : public TGraphicControl {
public:
    TLabel(TComponent* owner, TWinControl* parent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
    void Paint(QPainter& painter) const override;

private:
    bool wordWrap_ = false;
};
