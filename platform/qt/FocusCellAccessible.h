#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

class QtFocusStop;

// One cell of the focus stop's grid as screen readers see it: its place in the grid and the text
// the stop's item had there when the cell was made. Only the focused cell is the grid's child.
class FocusCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FocusCellAccessible(QtFocusStop* stop, int column, int row, QString text);

    bool isValid() const override { return !stop_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return IsFocused(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsFocused() const;

    QPointer<QtFocusStop> stop_;
    int column_;
    int row_;
    QString text_;
};
