#pragma once

#include <QLineEdit>

// The edit peer's line edit. A screen reader hears of the focus before the caret: Qt's line edit
// selects its text as a Tab brings the focus, which reports the caret before Qt reports the focus,
// and Orca then takes the box for focused already and says nothing of it (an empty box is silent).
// Here the selection waits until the focus is told. Its own class also gives it EditAccessible,
// ahead of Qt's description of a line edit.
class EditWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit EditWidget(QWidget* parent) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
};
