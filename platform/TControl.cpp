/*
 * Holds a control's place, look and accessible name, and passes changes of a control without a
 * window on to its parent. The TControl setters only store; the TGraphicControl overrides call
 * them first and then have the parent repaint or describe again, so the parent reads the new
 * values. Without a parent those notices are skipped.
 */
#include "platform/TControl.h"

#include "platform/Exception.h"
#include "platform/TForm.h"
#include "platform/TWinControl.h"

TControl::TControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {}

TForm& TControl::ParentForm() const {
    // The search starts at the parent, so a form, having none, gets the exception too when asked
    // for its own.
    TWinControl* top = parent_;
    while (top != nullptr && top->Parent() != nullptr) top = top->Parent();
    auto* form = dynamic_cast<TForm*>(top);
    if (form == nullptr) throw Exception("A control needs a form to lie on");
    return *form;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = {left, top, left + width, top + height};
}

void TControl::SetVisible(bool visible) { visible_ = visible; }

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    // A caption that differs only in outer spaces gives the same name, so nothing is announced as
    // changed.
    if (namedAfterCaption_ && accessibleName_ != NameOfCaption(caption)) NameAfterCaption();
}

void TControl::SetFont(const TFont& font) { font_ = font; }

void TControl::SetColor(TColor color) { color_ = color; }

void TControl::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    namedAfterCaption_ = false;
}

void TControl::NameAfterCaption() {
    SetAccessibleName(NameOfCaption(caption_));
    // Set after the call, because SetAccessibleName clears the flag; the other way round the name
    // would stop following the caption.
    namedAfterCaption_ = true;
}

std::string TControl::NameOfCaption(const std::string& caption) {
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  Run " first is 2 and the last letter is at 4, so 3 characters are taken. Only spaces
    // are trimmed.
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

TRect TControl::ClientRectInForm() const {
    if (parent_ == nullptr) return {0, 0, Width(), Height()};
    const TPoint origin = parent_->ClientOrigin();
    return bounds_.Offset(origin.X, origin.Y);
}

TGraphicControl::TGraphicControl(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    if (parent != nullptr) parent->AddGraphic(this);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    if (Parent() != nullptr) Parent()->GraphicDescriptionChanged();
}

void TGraphicControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    TControl::SetVisible(visible);
    // Needed for hiding as well: the repaint skips the control, now marked invisible, and so wipes
    // it from the picture.
    Invalidate();
    if (Parent() != nullptr) Parent()->GraphicDescriptionChanged();
}

void TGraphicControl::SetCaption(const std::string& caption) {
    // If the name follows the caption, this call reaches the SetAccessibleName override, which has
    // the parent describe the control again.
    TControl::SetCaption(caption);
    if (visible_) Invalidate();
}

void TGraphicControl::SetAccessibleName(const std::string& name) {
    TControl::SetAccessibleName(name);
    if (Parent() != nullptr) Parent()->GraphicDescriptionChanged();
}

GraphicDescription TGraphicControl::Describe() const {
    const TPoint origin = Parent() != nullptr ? Parent()->ClientOrigin() : TPoint{};
    return {.Role = AccessibleRole(),
            .Name = AccessibleName(),
            .Bounds = ClientRectInForm(),
            .Visible = visible_,
            .Parent = Parent() != nullptr ? Parent()->Peer() : nullptr,
            .ParentOrigin = origin};
}

void TGraphicControl::Paint(Picture&, const TRect&) const {}

void TGraphicControl::Invalidate() {
    if (Parent() != nullptr) Parent()->InvalidateRect(bounds_);
}
