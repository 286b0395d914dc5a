/*
 * Answers a screen reader about one grid cell from its stored text and from the stop, asked anew
 * on each call. Whether the cell is still the stop's focused one decides its state and rectangle.
 * The stop is held by a QPointer, which turns null when the widget is destroyed, so a cell that
 * outlives it gives empty answers.
 */
#include "platform/qt/FocusCellAccessible.h"

#include <utility>

#include "platform/qt/QtFocusStop.h"

FocusCellAccessible::FocusCellAccessible(QtFocusStop* stop, int column, int row, QString text)
    : stop_(stop), column_(column), row_(row), text_(std::move(text)) {}

QWindow* FocusCellAccessible::window() const { return stop_.isNull() ? nullptr : stop_->window()->windowHandle(); }

QAccessibleInterface* FocusCellAccessible::parent() const {
    return stop_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(stop_.data());
}

QString FocusCellAccessible::text(QAccessible::Text t) const {
    if (stop_.isNull()) return {};
    if (t == QAccessible::Name) return text_;
    if (t == QAccessible::Description) return stop_->DescriptionOf(this);
    return {};
}

QRect FocusCellAccessible::rect() const {
    // The stop's widget lies over the focused cell; a cell no longer focused has no place to show.
    if (stop_.isNull() || !IsFocused()) return {};
    return QRect(stop_->mapToGlobal(QPoint(0, 0)), stop_->size());
}

QAccessible::State FocusCellAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    const bool focused = IsFocused();
    state.selected = focused;
    // The cell stays selected while the keyboard focus is elsewhere; `focused` being true also
    // means the stop exists.
    state.focused = focused && stop_->hasFocus();
    state.invisible = !focused;
    return state;
}

void* FocusCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

// Compares the object, not its column and row.
bool FocusCellAccessible::IsFocused() const { return !stop_.isNull() && stop_->FocusedCell() == this; }
