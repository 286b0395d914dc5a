#include "platform/qt/QtFocusStop.h"

#include <QAccessible>
#include <QKeyEvent>

#include "platform/Keys.h"
#include "platform/TForm.h"
#include "platform/qt/InputMapping.h"

namespace {

// The virtual key of a key the focus stop keeps, or 0.
int KeptKey(int key) {
    switch (key) {
        case Qt::Key_Left: return vkLeft;
        case Qt::Key_Right: return vkRight;
        case Qt::Key_Up: return vkUp;
        case Qt::Key_Down: return vkDown;
        case Qt::Key_Home: return vkHome;
        case Qt::Key_End: return vkEnd;
        case Qt::Key_Space: return vkSpace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vkReturn;
        default: return 0;
    }
}

}  // namespace

QtFocusStop::QtFocusStop(QWidget& form, TForm& control) : QWidget(&form), form_(control) {
    // Presses go to the form beneath, which hit-tests them; the picture shows through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
}

void QtFocusStop::SetItem(const QRect& bounds, const QString& text) {
    setGeometry(bounds);
    if (text == accessibleName()) return;
    // Qt reports the new name (AT-SPI's accessible-name change), which Orca speaks for the focus.
    setAccessibleName(text);
}

void QtFocusStop::keyPressEvent(QKeyEvent* event) {
    const int key = KeptKey(event->key());
    if (key == 0) {
        // The form takes what the stop does not keep, as it does from a button.
        event->ignore();
        return;
    }
    form_.FocusStopKeyDown(key, ToShiftState(event->modifiers()));
}

void QtFocusStop::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    form_.FocusStopEntered();
}

void QtFocusStop::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    form_.FocusStopLeft();
}
