#pragma once

#include "platform/TControl.h"

// A picture drawn at its natural size from the control's top-left corner.
class TImage : public TGraphicControl {
public:
    TImage(TComponent* owner, TWinControl* parent);
    const TBitmap& Picture() const { return picture_; }
    // The control takes the size of its picture.
    void SetPicture(const TBitmap& picture);
    GraphicRole AccessibleRole() const override { return GraphicRole::Picture; }
    void Paint(::Picture& picture, const TRect& clip) const override;

private:
    TBitmap picture_;
};
