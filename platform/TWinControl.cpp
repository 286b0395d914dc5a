/*
 * Keeps a control's stored state in step with its native peer and links windowed controls into a
 * tree. The setters store a value through TControl first, then pass it to the peer if there is one
 * that takes it. Invalidation and description changes climb through Parent, while the tab chain
 * and the graphic descriptions are gathered downwards through the children. The child lists hold
 * plain pointers that this class does not delete.
 */
#include "platform/TWinControl.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Exception.h"

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    if (parent != nullptr) parent->AddChild(this);
}

TWinControl::~TWinControl() = default;

void TWinControl::SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

ControlPeer& TWinControl::ParentPeer() const {
    // A parent still being built has no peer yet, so a parent alone is not enough.
    if (Parent() == nullptr || Parent()->Peer() == nullptr)
        throw Exception("A windowed control needs a windowed parent");
    return *Parent()->Peer();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    // PeerAs gives null both for a missing peer and for one without this interface, so neither
    // needs a separate check.
    if (auto* placed = PeerAs<ChildPeer>()) placed->SetBounds(bounds_);
    // The graphic controls inside move with it.
    if (!graphics_.empty() || !children_.empty()) GraphicDescriptionChanged();
}

void TWinControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    if (peer_ != nullptr) peer_->SetVisible(visible);
}

void TWinControl::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    if (auto* captioned = PeerAs<CaptionedPeer>()) captioned->SetCaption(caption);
}

void TWinControl::SetFont(const TFont& font) {
    TControl::SetFont(font);
    if (peer_ != nullptr) peer_->SetFont(font);
}

void TWinControl::SetColor(TColor color) {
    TControl::SetColor(color);
    // A form's colour is its picture's background; a control's is its peer's.
    if (auto* placed = PeerAs<ChildPeer>()) placed->SetColor(color);
    InvalidateRect({0, 0, Width(), Height()});
}

void TWinControl::SetAccessibleName(const std::string& name) {
    TControl::SetAccessibleName(name);
    if (auto* named = PeerAs<AccessiblePeer>()) named->SetAccessibleName(name);
}

void TWinControl::AddGraphic(TGraphicControl* control) { graphics_.push_back(control); }

void TWinControl::AddChild(TWinControl* control) { children_.push_back(control); }

std::vector<ControlPeer*> TWinControl::TabChain() const {
    std::vector<TWinControl*> children = children_;
    // A control without windowed children stands for itself; one that has them contributes their
    // chains and not its own peer.
    if (children.empty()) return {peer_.get()};
    // Sorting a copy leaves the creation order in children_ alone. The sort is stable, so equal
    // orders, such as the default -1, stay in creation order: orders 2, -1, -1 give second, third,
    // first.
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    std::vector<ControlPeer*> chain;
    for (const TWinControl* child : children) {
        const std::vector<ControlPeer*> inner = child->TabChain();
        chain.insert(chain.end(), inner.begin(), inner.end());
    }
    return chain;
}

void TWinControl::DescribeGraphics(std::vector<GraphicDescription>& descriptions) const {
    for (const TGraphicControl* graphic : graphics_) descriptions.push_back(graphic->Describe());
    for (const TWinControl* child : children_) child->DescribeGraphics(descriptions);
}

void TWinControl::GraphicDescriptionChanged() {
    // A control without a parent ends the climb; an override there can act on the change.
    if (Parent() != nullptr) Parent()->GraphicDescriptionChanged();
}

TPoint TWinControl::ClientOrigin() const {
    const TRect rect = ClientRectInForm();
    return {rect.Left, rect.Top};
}

void TWinControl::InvalidateRect(const TRect& rect) {
    // Each level adds its own corner: a left edge of 5 in a control at 20 reaches the parent as
    // 25.
    if (Parent() != nullptr) Parent()->InvalidateRect(rect.Offset(Left(), Top()));
}
