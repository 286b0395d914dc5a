#include "TEdit.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetWidget(new QLineEdit(parent != nullptr ? parent->Widget() : nullptr));
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    const QString value = QString::fromStdString(text);
    // Writing the text it already shows would only cost a repaint; a run writes three boxes an iteration.
    if (edit->text() != value) edit->setText(value);
}
