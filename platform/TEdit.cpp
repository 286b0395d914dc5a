#include "TEdit.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetWidget(new QLineEdit(parent != nullptr ? parent->Widget() : nullptr));
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TEdit::SetText(const std::string& text) { static_cast<QLineEdit*>(Widget())->setText(QString::fromStdString(text)); }
