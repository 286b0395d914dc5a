#include "platform/TPaintBox.h"

#include "platform/TForm.h"

TPaintBox::TPaintBox(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {
    // Canvases draw on the form's picture, whose pixels are the form's client coordinates.
    TForm& form = ParentForm();
    canvas_ = std::make_unique<TCanvas>(form.ClientPicture(), form.PlatformBackend(), ClientRectInForm());
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::SetBounds(int left, int top, int width, int height) {
    TGraphicControl::SetBounds(left, top, width, height);
    canvas_->SetBounds(ClientRectInForm());
}

void TPaintBox::Paint(Picture&, const TRect&) const {
    // A paint box keeps no picture: repainting only resets its canvas to the box's own font and colour.
    canvas_->Font = font_;
    canvas_->Brush.Color = color_;
}
