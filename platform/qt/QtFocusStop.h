#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <map>
#include <tuple>

#include "platform/FocusGrid.h"

class QAccessibleInterface;
class FormEvents;

// The form's focus stop on screen: a widget without pixels of its own over the world view, last in
// the tab order. It takes the keys the stop keeps, and screen readers find it as a table (the
// grid) whose focused cell is the stop's focused item: each move is a focus event for that cell,
// which Orca follows where it ignores a name change, and so does Where Am I.
class QtFocusStop : public QWidget {
    Q_OBJECT

public:
    QtFocusStop(QWidget& form, FormEvents& control);
    ~QtFocusStop() override;
    void SetGrid(const FocusGrid& grid, const QString& name);
    // The focused item; its bounds are in the form's client area.
    void SetItem(const FocusItem& item);

    const FocusGrid& Grid() const { return grid_; }
    // The focused item's cell for screen readers (made when first asked for), and its place.
    QAccessibleInterface* FocusedCell() const;
    int Column() const { return item_.Column; }
    int Row() const { return item_.Row; }
    // What a cell says besides its text: the grid's hint, on the cell the focus entered on.
    QString DescriptionOf(const QAccessibleInterface* cell) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Tells screen readers the focused cell, after Qt's own focus event for the widget, which
    // would otherwise come last and take the reader's focus back to the table.
    void TellFocusLater();
    void TellFocus();

    FormEvents& form_;
    FocusGrid grid_;
    FocusItem item_;
    bool hintDue_ = false;
    bool tellPending_ = false;
    QAccessible::Id hintedCell_ = 0;
    // A cell each item text shown at a place: a toggle makes a new cell, which the focus moves
    // to, so that readers speak it as they speak a move.
    mutable std::map<std::tuple<int, int, QString>, QAccessible::Id> cells_;
};
