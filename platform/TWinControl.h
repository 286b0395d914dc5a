#pragma once

#include <map>
#include <string>
#include <vector>

#include "TControl.h"

class QWidget;

// A control with a Qt widget of its own. The widget is owned by its Qt parent; this object only
// refers to it. Graphic controls placed on it are painted by it, in the order they were created.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, TWinControl* parent);

    QWidget* Widget() const { return widget_; }
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    void AddGraphic(TGraphicControl* control);
    const std::vector<TGraphicControl*>& Graphics() const { return graphics_; }
    // Graphic controls have no widget to carry an accessible name, so the control painting them keeps it.
    void SetGraphicAccessibleName(const TGraphicControl* control, const std::string& name);
    std::string GraphicAccessibleName(const TGraphicControl* control) const;
    void AddChild(TWinControl* control);
    const std::vector<TWinControl*>& Children() const { return children_; }
    // Applies the tab order of the windowed children; a group passes the focus on to its own children.
    void ApplyTabOrder();

    // Rebuilds part of this control's picture: its background and the graphic controls over it.
    virtual void InvalidateRect(const TRect& rect);

protected:
    void SetWidget(QWidget* widget);

private:
    QWidget* widget_ = nullptr;
    int tabOrder_ = -1;
    std::vector<TGraphicControl*> graphics_;
    std::map<const TGraphicControl*, std::string> graphicNames_;
    std::vector<TWinControl*> children_;
};
