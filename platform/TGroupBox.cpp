#include "TGroupBox.h"

#include "GroupBoxWidget.h"

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetWidget(new GroupBoxWidget(*this, parent != nullptr ? parent->Widget() : nullptr));
}

void TGroupBox::SetCaption(const std::string& caption) {
    TWinControl::SetCaption(caption);
    static_cast<GroupBoxWidget*>(Widget())->setTitle(QString::fromStdString(caption));
}
