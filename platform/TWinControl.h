#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GraphicDescription.h"
#include "platform/TControl.h"

class ControlPeer;

// A control with a native window of its own, its peer, made by the backend. Graphic controls
// placed on it are painted into the picture under it, in the order they were created.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, TWinControl* parent);
    ~TWinControl() override;

    // The native control; null only while a subclass is being built.
    ControlPeer* Peer() const { return peer_.get(); }
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetAccessibleName(const std::string& name) override;
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    void AddGraphic(TGraphicControl* control);
    const std::vector<TGraphicControl*>& Graphics() const { return graphics_; }
    void AddChild(TWinControl* control);
    const std::vector<TWinControl*>& Children() const { return children_; }
    // The windowed controls that take the focus, in tab order; a group hands it to its own controls.
    std::vector<ControlPeer*> TabChain() const;
    // Adds the descriptions of the graphic controls on this control, then those inside its
    // windowed controls, each in the order they were created.
    void DescribeGraphics(std::vector<GraphicDescription>& descriptions) const;
    // A graphic control on this control, or inside it, may describe itself differently now; the
    // form hands the descriptions to its peer again.
    virtual void GraphicDescriptionChanged();

    // Where this control's client area starts in the window's client area.
    virtual TPoint ClientOrigin() const;
    // A frame such as a group shows the picture through: the picture holds its background and
    // the graphic controls inside it. Other native controls paint all of themselves.
    virtual bool ShowsPicture() const { return false; }
    // Rebuilds part of this control's picture, in its client coordinates: its background and the
    // graphic controls over it.
    virtual void InvalidateRect(const TRect& rect);

protected:
    void SetPeer(std::unique_ptr<ControlPeer> peer);
    // The peer of the parent, under which this control's own peer is made.
    ControlPeer& ParentPeer() const;
    // The peer as one of the narrower peer interfaces, or null when it is not one.
    template <class Interface>
    Interface* PeerAs() const {
        return dynamic_cast<Interface*>(peer_.get());
    }

private:
    std::unique_ptr<ControlPeer> peer_;
    int tabOrder_ = -1;
    std::vector<TGraphicControl*> graphics_;
    std::vector<TWinControl*> children_;
};
