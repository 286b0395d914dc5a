#include "TWinControl.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "FontMapping.h"

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    if (parent != nullptr) parent->AddChild(this);
}

void TWinControl::SetWidget(QWidget* widget) { widget_ = widget; }

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    if (widget_ != nullptr) widget_->setGeometry(left, top, width, height);
}

void TWinControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    if (widget_ != nullptr) widget_->setVisible(visible);
}

void TWinControl::SetFont(const TFont& font) {
    TControl::SetFont(font);
    if (widget_ == nullptr) return;
    widget_->setFont(ToQFont(font));
    // Captions use the window text colour and some styles draw group titles in the text colour;
    // buttons keep the button text colour, as standard buttons do.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget_->setPalette(palette);
}

void TWinControl::SetColor(TColor color) {
    TControl::SetColor(color);
    if (widget_ != nullptr) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        widget_->setPalette(palette);
        widget_->setAutoFillBackground(true);
    }
    InvalidateRect({0, 0, Width(), Height()});
}

void TWinControl::AddGraphic(TGraphicControl* control) { graphics_.push_back(control); }

void TWinControl::SetGraphicAccessibleName(const TGraphicControl* control, const std::string& name) {
    graphicNames_[control] = name;
}

std::string TWinControl::GraphicAccessibleName(const TGraphicControl* control) const {
    const auto found = graphicNames_.find(control);
    return found == graphicNames_.end() ? std::string() : found->second;
}

void TWinControl::AddChild(TWinControl* control) { children_.push_back(control); }

namespace {

// The widgets that take the focus for one control, in order: a group hands it to its own controls.
void CollectFocusChain(const TWinControl& control, std::vector<QWidget*>& chain) {
    std::vector<TWinControl*> children = control.Children();
    if (!children.empty()) {
        std::stable_sort(children.begin(), children.end(),
                         [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
        for (const TWinControl* child : children) CollectFocusChain(*child, chain);
        return;
    }
    QWidget* widget = control.Widget();
    if (widget == nullptr) return;
    if (widget->focusPolicy() & Qt::TabFocus) {
        chain.push_back(widget);
        return;
    }
    for (QWidget* inner : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (inner->focusPolicy() & Qt::TabFocus) chain.push_back(inner);
}

}  // namespace

void TWinControl::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    CollectFocusChain(*this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TWinControl::InvalidateRect(const TRect& rect) {
    if (widget_ != nullptr) widget_->update(rect.Left, rect.Top, rect.Width(), rect.Height());
}
