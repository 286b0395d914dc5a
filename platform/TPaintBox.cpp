#include "TPaintBox.h"

#include "TForm.h"

namespace {

// Canvases draw on the form's picture, whose pixels are the form's client coordinates.
TForm* FindForm(TWinControl* control, TRect& bounds) {
    for (TWinControl* c = control; c != nullptr; c = c->Parent()) {
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
        bounds.Left += c->Left();
        bounds.Right += c->Left();
        bounds.Top += c->Top();
        bounds.Bottom += c->Top();
    }
    return nullptr;
}

}  // namespace

TPaintBox::TPaintBox(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {
    TRect bounds;
    TForm* form = FindForm(parent, bounds);
    canvas_ = std::make_unique<TCanvas>(form != nullptr ? &form->Surface() : nullptr, bounds);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::SetBounds(int left, int top, int width, int height) {
    TGraphicControl::SetBounds(left, top, width, height);
    TRect bounds = bounds_;
    FindForm(Parent(), bounds);
    canvas_->SetBounds(bounds);
}

void TPaintBox::Paint(QPainter&) const {
    // A paint box keeps no picture: repainting only resets its canvas to the box's own font and colour.
    canvas_->Font = font_;
    canvas_->Brush.Color = color_;
}
