/*
 * Shows a control's text in a line edit and reports typing back to the control.
 */
#include "platform/qt/QtEditPeer.h"

#include "platform/Backend.h"
#include "platform/qt/EditWidget.h"

QtEditPeer::QtEditPeer(EditEvents& edit, QWidget* parent) : QtPeer(new EditWidget(parent)) {
    // textEdited fires for the user's edits but not for setText, unlike textChanged.
    QObject::connect(Edit(), &QLineEdit::textEdited, Edit(),
                     [&edit](const QString& text) { edit.TextEdited(text.toStdString()); });
}

void QtEditPeer::SetText(const std::string& text) { Edit()->ShowText(QString::fromStdString(text)); }
