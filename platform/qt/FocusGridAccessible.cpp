/*
 * Presents a table of the full grid's size while handing out a single cell object, the stop's
 * focused one. Nothing is kept here: the stop is asked on each call, so the answers follow the
 * focus as it moves.
 */
#include "platform/qt/FocusGridAccessible.h"

#include "platform/qt/QtFocusStop.h"

FocusGridAccessible::FocusGridAccessible(QtFocusStop* stop) : QAccessibleWidget(stop, QAccessible::Table) {}

QtFocusStop* FocusGridAccessible::Stop() const { return static_cast<QtFocusStop*>(widget()); }

QAccessibleInterface* FocusGridAccessible::child(int index) const {
    return index == 0 ? Stop()->FocusedCell() : nullptr;
}

int FocusGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child == Stop()->FocusedCell() ? 0 : -1;
}

QAccessibleInterface* FocusGridAccessible::childAt(int x, int y) const {
    QAccessibleInterface* cell = Stop()->FocusedCell();
    // The cell's rectangle is in screen coordinates, and so are x and y.
    return cell->rect().contains(x, y) ? cell : nullptr;
}

QAccessibleInterface* FocusGridAccessible::focusChild() const {
    // Null without the keyboard focus, though child(0) still gives the cell.
    return Stop()->hasFocus() ? Stop()->FocusedCell() : nullptr;
}

void* FocusGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* FocusGridAccessible::cellAt(int row, int column) const {
    const QtFocusStop* stop = Stop();
    // With the focus at row 2, column 5, cellAt(2, 5) gives the cell and cellAt(2, 6) null.
    return row == stop->Row() && column == stop->Column() ? stop->FocusedCell() : nullptr;
}

QList<QAccessibleInterface*> FocusGridAccessible::selectedCells() const { return {Stop()->FocusedCell()}; }

int FocusGridAccessible::columnCount() const { return Stop()->Grid().Columns; }

int FocusGridAccessible::rowCount() const { return Stop()->Grid().Rows; }
