/*
 * Turns the parent-relative place of a control in the main window's design into a rectangle in the
 * client area.
 */
#include "tests/e2e/DesignPlace.h"

#include <stdexcept>

#include "ui/MainWindowDesign.h"

namespace {

const ControlDesign& Find(const std::string& name) {
    for (const ControlDesign& control : MainWindowDesign().Controls)
        if (control.Name == name) return control;
    // An unknown name throws, so a renamed control cannot quietly yield a wrong place.
    throw std::invalid_argument("the window design has no control " + name);
}

}  // namespace

QRect DesignPlace(const std::string& name) {
    const ControlDesign& control = Find(name);
    QRect place(control.Left, control.Top, control.Width, control.Height);
    // Each step adds the offset of one enclosing group, and the size stays that of the control
    // itself.
    for (std::string parent = control.Parent; !parent.empty();) {
        const ControlDesign& group = Find(parent);
        place.translate(group.Left, group.Top);
        parent = group.Parent;
    }
    return place;
}
