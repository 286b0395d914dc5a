#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FormDesign.h"

class TControl;
class TForm;
class TGraphicControl;
class TWinControl;

// Builds a form's components from the controls of its design, in their order: each gets the
// properties of its kind and its events bound to the form's published handlers, and the form's
// published fields are filled. Throws Exception for a name that the form does not publish or a
// design that does not fit together.
class DesignLoader {
public:
    DesignLoader(TForm& form, std::vector<std::unique_ptr<TComponent>>& components, const PublishedNames& published);
    void Load(const std::vector<ControlDesign>& controls);

private:
    void Create(const ControlDesign& item);
    // Names the component and hands it to the form; a control gets its look from the design too.
    template <class Component>
    Component& Add(const ControlDesign& item, std::unique_ptr<Component> component);
    TWinControl& ParentOf(const ControlDesign& item) const;
    // The properties every control has, from the design and its parent: first place, font, colour
    // and caption, last visibility and the name for screen readers.
    void ApplyLook(TControl& control, const ControlDesign& item);
    void ApplyPresence(TControl& control, const ControlDesign& item);
    // After the properties of its kind, a windowed control's place in the tab order, visibility and name.
    void ApplyWindowed(TWinControl& control, const ControlDesign& item);
    // After the properties of its kind, a graphic control's visibility, name and mouse handler.
    void ApplyGraphic(TGraphicControl& control, const ControlDesign& item);
    // Throws unless the design binds only the events that its kind of control has.
    void CheckEvents(const ControlDesign& item, bool click, bool mouseDown, bool timer) const;

    TForm& form_;
    std::vector<std::unique_ptr<TComponent>>& components_;
    const PublishedNames& published_;
    // The windowed controls created so far, which later controls may lie in.
    std::map<std::string, TWinControl*> parents_;
};
