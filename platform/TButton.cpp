#include "TButton.h"

#include <QPushButton>

#include "TApplication.h"

TButton::TButton(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    auto* button = new QPushButton(parent != nullptr ? parent->Widget() : nullptr);
    SetWidget(button);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::SetCaption(const std::string& caption) {
    TWinControl::SetCaption(caption);
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption));
}

void TButton::Click() {
    Application->Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}
