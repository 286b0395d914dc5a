#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

namespace {

QGroupBox& Frame(QWidget* widget) { return *static_cast<QGroupBox*>(widget); }

QButtonGroup& Buttons(QWidget* widget) { return *widget->findChild<QButtonGroup*>(); }

}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    auto* frame = new QGroupBox(parent != nullptr ? parent->Widget() : nullptr);
    auto* buttons = new QButtonGroup(frame);
    buttons->setExclusive(true);
    SetWidget(frame);
}

void TRadioGroup::SetCaption(const std::string& caption) {
    TWinControl::SetCaption(caption);
    Frame(Widget()).setTitle(QString::fromStdString(caption));
    Arrange();
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    Arrange();
}

void TRadioGroup::SetFont(const TFont& font) {
    TWinControl::SetFont(font);
    Arrange();
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    QButtonGroup& buttons = Buttons(Widget());
    for (QAbstractButton* button : buttons.buttons()) {
        buttons.removeButton(button);
        delete button;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items[i]), Widget());
        // The item text takes the group's font colour; the check mark keeps the standard text colour.
        QPalette palette;
        palette.setColor(QPalette::Text, Qt::black);
        button->setPalette(palette);
        buttons.addButton(button, static_cast<int>(i));
        button->show();
    }
    Arrange();
}

int TRadioGroup::ItemIndex() const { return Buttons(Widget()).checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    QButtonGroup& buttons = Buttons(Widget());
    QAbstractButton* chosen = buttons.button(index);
    if (chosen != nullptr) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button, so exclusivity pauses.
    buttons.setExclusive(false);
    for (QAbstractButton* button : buttons.buttons()) button->setChecked(false);
    buttons.setExclusive(true);
}

void TRadioGroup::Arrange() {
    const QList<QAbstractButton*> buttons = Buttons(Widget()).buttons();
    if (buttons.isEmpty()) return;
    const int rows = static_cast<int>(buttons.size());
    const int captionHeight = QFontMetrics(Widget()->font()).height();
    const int space = Height() - captionHeight - 5;
    const int rowHeight = std::max(space / rows, 1);
    const int top = captionHeight + 1 + (space % rows) / 2;
    for (QAbstractButton* button : buttons) {
        const int row = Buttons(Widget()).id(button);
        button->setGeometry(8, top + row * rowHeight, std::max(Width() - 16, 1), rowHeight);
    }
}
