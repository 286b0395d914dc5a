#pragma once

#include <memory>

#include "platform/Keys.h"
#include "platform/TCanvas.h"
#include "platform/TControl.h"

// A rectangle of the window to draw on. It keeps nothing: what its canvas draws is part of the
// window's picture, and a repaint of the window returns it to the window's background.
class TPaintBox : public TGraphicControl {
public:
    TPaintBox(TComponent* owner, TWinControl* parent);
    ~TPaintBox() override;
    void SetBounds(int left, int top, int width, int height) override;
    TCanvas* Canvas() const { return canvas_.get(); }
    GraphicRole AccessibleRole() const override { return GraphicRole::Canvas; }
    void Paint(Picture& picture, const TRect& clip) const override;

    // While the box is its form's focus stop (TForm::SetFocusStop): the keys it keeps, and the
    // focus coming and going.
    TKeyEvent OnKeyDown;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

private:
    std::unique_ptr<TCanvas> canvas_;
};
