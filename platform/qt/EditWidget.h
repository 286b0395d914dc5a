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
    // The program's new text. Screen readers hear of it only while the box has the focus: they
    // read a box as the focus comes to it, and during a run the boxes change at display rate,
    // each change costing a reader several calls into the program.
    void ShowText(const QString& text);
    // Whether the box's changes are kept from screen readers just now.
    bool Quiet() const { return quiet_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool quiet_ = false;
};
