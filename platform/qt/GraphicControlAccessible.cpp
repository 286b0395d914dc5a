/*
 * Answers accessibility queries about one painted control from what the form currently describes.
 * The name, bounds, role and state are read through Description, which looks the control up again
 * by container and index on each call. Callers must therefore handle null, and should not keep the
 * pointer, since the next lookup may differ.
 */
#include "platform/qt/GraphicControlAccessible.h"

#include <QAccessible>

#include "platform/GraphicDescription.h"
#include "platform/qt/QtFormPeer.h"

namespace {

QAccessible::Role ToRole(GraphicRole role) {
    switch (role) {
        case GraphicRole::Text: return QAccessible::StaticText;
        case GraphicRole::Picture: return QAccessible::Graphic;
        case GraphicRole::Canvas: return QAccessible::Canvas;
    }
    // Reached when role matches none of the cases above.
    return QAccessible::Client;
}

}  // namespace

GraphicControlAccessible::GraphicControlAccessible(QWidget* container, std::size_t index)
    : container_(container), index_(index) {}

const GraphicDescription* GraphicControlAccessible::Description() const {
    // QPointer turns null when the widget is destroyed, so this must come before the container is
    // used.
    if (container_.isNull()) return nullptr;
    const std::vector<const GraphicDescription*> graphics = QtFormPeer::GraphicsOn(container_.data());
    // The index is a place, not an identity: if the list changes, it names whichever control now
    // stands there. With 3 controls, index 3 gives null.
    return index_ < graphics.size() ? graphics[index_] : nullptr;
}

bool GraphicControlAccessible::isValid() const { return Description() != nullptr; }

QWindow* GraphicControlAccessible::window() const {
    return container_.isNull() ? nullptr : container_->window()->windowHandle();
}

QAccessibleInterface* GraphicControlAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(container_.data());
}

QString GraphicControlAccessible::text(QAccessible::Text t) const {
    const GraphicDescription* description = Description();
    // Just the name is offered; other kinds of text come back empty.
    if (t != QAccessible::Name || description == nullptr) return {};
    return QString::fromStdString(description->Name);
}

QRect GraphicControlAccessible::rect() const {
    const GraphicDescription* description = Description();
    if (description == nullptr) return {};
    const TRect bounds = description->BoundsOnParent();
    // The bounds are relative to the container: one at 100,50 on the screen with bounds at 8,16
    // gives 108,66. A description was found, so the container exists.
    return {container_->mapToGlobal(QPoint(bounds.Left, bounds.Top)), QSize(bounds.Width(), bounds.Height())};
}

QAccessible::Role GraphicControlAccessible::role() const {
    const GraphicDescription* description = Description();
    return description != nullptr ? ToRole(description->Role) : QAccessible::NoRole;
}

QAccessible::State GraphicControlAccessible::state() const {
    QAccessible::State state;
    const GraphicDescription* description = Description();
    if (description == nullptr) {
        state.invalid = true;
        return state;
    }
    // The control's own flag is not enough, as its container may be hidden.
    const bool shown = description->Visible && container_->isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = true;
    return state;
}
