#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FormDesign.h"
#include "TWinControl.h"

class FormSurface;
class QWidget;

// A top-level window. Its client area is one picture: the window's colour, the graphic controls
// placed on it, and whatever paint boxes have drawn; the windowed controls lie above that picture.
// The form owns every component its design creates.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void SetCaption(const std::string& caption) override;
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height);

    // Repaints the whole window at once: before this returns, the picture is the window's colour
    // with the graphic controls over it, and nothing that paint boxes drew is left.
    void Refresh();
    void Show();
    void Close();
    bool Showing() const;

    // Brings the screen up to date with what was drawn and written, once a display frame is due
    // (or at once, when now is set).
    void ShowPendingChanges(bool now);

    TComponent* FindComponent(const std::string& name) const;
    FormSurface& Surface() const { return *surface_; }
    void InvalidateRect(const TRect& rect) override;

protected:
    // Creates every control of the design in its order, gives each its properties, binds its events
    // to the published handlers of the same names and fills the published fields. Throws Exception
    // for a name that the form does not publish.
    void LoadDesign(const FormDesign& design, const PublishedNames& published);

private:
    // A top-level window has no Qt parent to own it, so the form does.
    std::unique_ptr<QWidget> window_;  // the form's FormWidget
    std::unique_ptr<FormSurface> surface_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
