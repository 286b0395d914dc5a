#pragma once

#include <QWidget>

class TForm;

// The form's focus stop on screen: a widget without pixels of its own over the focused cell of
// the world view, last in the tab order. It takes the keys the stop keeps and tells Qt's
// accessibility (AT-SPI on Linux) the focused cell as its name, so that Orca speaks each change.
class QtFocusStop : public QWidget {
    Q_OBJECT

public:
    QtFocusStop(QWidget& form, TForm& control);
    // The focused item: where it lies in the form and what it is.
    void SetItem(const QRect& bounds, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TForm& form_;
};
