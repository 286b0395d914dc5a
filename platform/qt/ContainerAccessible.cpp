/*
 * Presents a widget's child widgets and its painted graphic controls as one list of accessible
 * children. Indices below the widget count go to QAccessibleWidget; the rest, less that count,
 * select a graphic control. An interface made by child is remembered by its id in graphicIds_,
 * which indexOfChild searches and the destructor clears up.
 */
#include "platform/qt/ContainerAccessible.h"

#include "platform/qt/GraphicControlAccessible.h"
#include "platform/qt/QtFormPeer.h"

ContainerAccessible::ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

ContainerAccessible::~ContainerAccessible() {
    // Registered interfaces belong to Qt's cache, so they are deleted by id; 0 marks one that was
    // never made.
    for (QAccessible::Id id : graphicIds_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

std::size_t ContainerAccessible::GraphicCount() const { return QtFormPeer::GraphicsOn(widget()).size(); }

int ContainerAccessible::childCount() const { return WidgetChildCount() + static_cast<int>(GraphicCount()); }

QAccessibleInterface* ContainerAccessible::child(int index) const {
    const int widgets = WidgetChildCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    // With 3 widgets, index 4 is graphic control 1.
    const auto graphic = static_cast<std::size_t>(index - widgets);
    const std::size_t count = GraphicCount();
    if (graphic >= count) return nullptr;
    // The list grows but does not shrink, so an id keeps its slot when the count falls.
    if (graphicIds_.size() <= graphic) graphicIds_.resize(count, 0);
    if (graphicIds_[graphic] == 0)
        graphicIds_[graphic] =
            QAccessible::registerAccessibleInterface(new GraphicControlAccessible(widget(), graphic));
    return QAccessible::accessibleInterface(graphicIds_[graphic]);
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compares with interfaces already made, so a search creates none.
    for (std::size_t i = 0; i < graphicIds_.size(); ++i)
        if (graphicIds_[i] != 0 && QAccessible::accessibleInterface(graphicIds_[i]) == child)
            return WidgetChildCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* ContainerAccessible::childAt(int x, int y) const {
    const int widgets = WidgetChildCount();
    const int graphics = childCount() - widgets;
    auto hit = [this, x, y](int index) -> QAccessibleInterface* {
        QAccessibleInterface* candidate = child(index);
        // Passing over hidden and invalid children lets the search go on to what lies beneath
        // them.
        if (candidate == nullptr || !candidate->isValid() || candidate->state().invisible) return nullptr;
        return candidate->rect().contains(x, y) ? candidate : nullptr;
    };
    for (int i = widgets - 1; i >= 0; --i)
        if (QAccessibleInterface* found = hit(i)) return found;
    for (int i = graphics - 1; i >= 0; --i)
        if (QAccessibleInterface* found = hit(widgets + i)) return found;
    return nullptr;
}
