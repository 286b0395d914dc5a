#pragma once

#include <string>

#include "Classes.h"
#include "Graphics.h"

class TWinControl;
class QPainter;

// A control has a place in its parent's client area, a caption, a font and a colour.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, TWinControl* parent);

    TWinControl* Parent() const { return parent_; }
    TRect BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);

    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& caption);

    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);

    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);

protected:
    TRect bounds_;
    bool visible_ = true;
    std::string caption_;
    TFont font_;
    TColor color_ = clGray;

private:
    TWinControl* parent_;
};

// A control without a window of its own: its parent paints it as part of its own picture.
class TGraphicControl : public TControl {
public:
    TGraphicControl(TComponent* owner, TWinControl* parent);
    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;

    // Paints the control in its parent's coordinates; the painter is clipped to the area being rebuilt.
    virtual void Paint(QPainter& painter) const;

    TMouseEvent OnMouseDown;
};
