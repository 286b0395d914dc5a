#include "platform/qt/GraphicControlAccessible.h"

#include <QAccessible>

#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"
#include "platform/TWinControl.h"

GraphicControlAccessible::GraphicControlAccessible(QWidget* container, const TWinControl& owner, std::size_t index)
    : container_(container), owner_(owner), index_(index) {}

bool GraphicControlAccessible::isValid() const { return !container_.isNull() && index_ < owner_.Graphics().size(); }

const TGraphicControl& GraphicControlAccessible::Control() const { return *owner_.Graphics()[index_]; }

QWindow* GraphicControlAccessible::window() const {
    return container_.isNull() ? nullptr : container_->window()->windowHandle();
}

QAccessibleInterface* GraphicControlAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(container_.data());
}

QString GraphicControlAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return {};
    return QString::fromStdString(Control().AccessibleName());
}

QRect GraphicControlAccessible::rect() const {
    if (!isValid()) return {};
    const TRect bounds = Control().BoundsRect();
    return {container_->mapToGlobal(QPoint(bounds.Left, bounds.Top)), QSize(bounds.Width(), bounds.Height())};
}

QAccessible::Role GraphicControlAccessible::role() const {
    if (!isValid()) return QAccessible::NoRole;
    const TGraphicControl& control = Control();
    if (dynamic_cast<const TLabel*>(&control) != nullptr) return QAccessible::StaticText;
    if (dynamic_cast<const TImage*>(&control) != nullptr) return QAccessible::Graphic;
    if (dynamic_cast<const TPaintBox*>(&control) != nullptr) return QAccessible::Canvas;
    return QAccessible::Client;
}

QAccessible::State GraphicControlAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool shown = Control().Visible() && container_->isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = true;
    return state;
}
