#include "platform/qt/EditWidget.h"

#include <QFocusEvent>
#include <QMetaObject>

void EditWidget::ShowText(const QString& text) {
    quiet_ = !hasFocus();
    setText(text);
    quiet_ = false;
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Qt tells the focus once this handler returns; the Tab's selection of the text follows it.
    QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText()) selectAll();
        },
        Qt::QueuedConnection);
}
