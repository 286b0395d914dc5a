#pragma once

#include <string>

#include "platform/Classes.h"
#include "platform/GraphicDescription.h"
#include "platform/Graphics.h"

class Picture;
class TForm;
class TWinControl;

// A control has a place in its parent's client area, a caption, a font and a colour.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, TWinControl* parent);

    TWinControl* Parent() const { return parent_; }
    // The form at the top of the control's parents, through which the control reaches the backend
    // and the program's handlers. Throws Exception when there is none.
    TForm& ParentForm() const;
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

    // What a screen reader says the control is: a name of its own, or its caption trimmed, which
    // follows every new caption until the control is given a name of its own.
    const std::string& AccessibleName() const { return accessibleName_; }
    virtual void SetAccessibleName(const std::string& name);
    void NameAfterCaption();
    static std::string NameOfCaption(const std::string& caption);

    // The control's rectangle in the window's client area.
    TRect ClientRectInForm() const;

protected:
    TRect bounds_;
    bool visible_ = true;
    std::string caption_;
    TFont font_;
    TColor color_ = clGray;

private:
    TWinControl* parent_;
    std::string accessibleName_;
    bool namedAfterCaption_ = false;
};

// A control without a window of its own: it is painted into the window's picture. Having no peer,
// it is described to the form's peer for screen readers, and again whenever it changes.
class TGraphicControl : public TControl {
public:
    TGraphicControl(TComponent* owner, TWinControl* parent);
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetAccessibleName(const std::string& name) override;

    // What a screen reader takes the control for.
    virtual GraphicRole AccessibleRole() const = 0;
    GraphicDescription Describe() const;

    // Paints the control at its place in the picture, changing only pixels inside clip.
    virtual void Paint(Picture& picture, const TRect& clip) const;

    TMouseEvent OnMouseDown;

protected:
    // Repaints the control's rectangle of the picture: the background and every graphic control over it.
    void Invalidate();
};
