/*
 * Shows a radio group as a frame whose buttons share one exclusive QButtonGroup. A button's id is
 * its item index, and that number links the choice reported to the control, the selection set by
 * SetItemIndex and the row used by Arrange. Whatever changes the caption, size, font or items lays
 * the rows out again.
 */
#include "platform/qt/QtRadioGroupPeer.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <algorithm>

#include "platform/Backend.h"

QtRadioGroupPeer::QtRadioGroupPeer(RadioGroupEvents& group, QWidget* parent)
    : QtPeer(new QGroupBox(parent)), buttons_(new QButtonGroup(Widget())) {
    buttons_->setExclusive(true);
    QObject::connect(buttons_, &QButtonGroup::idToggled, Widget(), [&group](int id, bool checked) {
        // A move from item 0 to item 2 toggles both buttons; only the one that became checked is
        // reported.
        if (checked) group.ItemChosen(id);
    });
}

void QtRadioGroupPeer::SetCaption(const std::string& caption) {
    Frame()->setTitle(QString::fromStdString(caption));
    Arrange();
}

void QtRadioGroupPeer::SetBounds(const TRect& bounds) {
    // The new size must be in place first, because Arrange reads it from the widget.
    QtPeer::SetBounds(bounds);
    Arrange();
}

void QtRadioGroupPeer::SetFont(const TFont& font) {
    QtPeer::SetFont(font);
    Arrange();
}

void QtRadioGroupPeer::SetColor(TColor colour) { ApplyColour(*Widget(), colour, false); }

void QtRadioGroupPeer::SetItems(const std::vector<std::string>& items) {
    // buttons() returns a list of its own, so removing from the group does not disturb the loop.
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items[i]), Widget());
        // The item text takes the group's font colour; the check mark keeps the standard text colour.
        QPalette palette;
        palette.setColor(QPalette::Text, Qt::black);
        button->setPalette(palette);
        buttons_->addButton(button, static_cast<int>(i));
        button->show();
    }
    Arrange();
}

void QtRadioGroupPeer::SetItemIndex(int index) {
    // An index without a button, such as -1, falls through and clears the selection.
    if (QAbstractButton* chosen = buttons_->button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button, so exclusivity pauses.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
    buttons_->setExclusive(true);
}

void QtRadioGroupPeer::Arrange() {
    const QList<QAbstractButton*> buttons = buttons_->buttons();
    if (buttons.isEmpty()) return;
    const int rows = static_cast<int>(buttons.size());
    const int captionHeight = QFontMetrics(Widget()->font()).height();
    const int height = Widget()->height();
    const int space = height - captionHeight - 5;
    const int rowHeight = std::max(space / rows, 1);
    // Splits the pixels left over by the division. With height 100, caption height 15 and 3 items,
    // space is 80, rows are 26 high and the remainder 2 gives top 17, so rows start at 17, 43 and
    // 69.
    const int top = captionHeight + 1 + (space % rows) / 2;
    for (QAbstractButton* button : buttons) {
        const int row = buttons_->id(button);
        button->setGeometry(8, top + row * rowHeight, std::max(Widget()->width() - 16, 1), rowHeight);
    }
}
