/*
 * Turns the form's focused item into something the keyboard and screen readers can reach. Keys go
 * through KeptKey to the form, and the form answers with SetItem, which moves the widget and
 * queues a focus report if the item changed. Gaining focus queues the same report, so one
 * TellFocus serves both and reads whichever item is current when it runs. Accessible cells are
 * made on demand and stay registered until the stop is destroyed.
 */
#include "platform/qt/QtFocusStop.h"

#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QMetaObject>

#include "platform/Backend.h"
#include "platform/Keys.h"
#include "platform/qt/FocusCellAccessible.h"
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

QtFocusStop::QtFocusStop(QWidget& form, FormEvents& control) : QWidget(&form), form_(control) {
    // Presses go to the form beneath, which hit-tests them; the picture shows through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
}

QtFocusStop::~QtFocusStop() {
    // The cells were registered by hand, so they are removed from Qt's accessibility cache by hand
    // too.
    for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

void QtFocusStop::SetGrid(const FocusGrid& grid, const QString& name) {
    grid_ = grid;
    setAccessibleName(name);
}

void QtFocusStop::SetItem(const FocusItem& item) {
    setGeometry(item.Bounds.Left, item.Bounds.Top, item.Bounds.Width(), item.Bounds.Height());
    // Bounds are applied before this test, so an item that only moved or resized is still placed
    // correctly but not spoken again.
    if (item.Text == item_.Text && item.Column == item_.Column && item.Row == item_.Row) return;
    item_ = item;
    if (hasFocus()) TellFocusLater();
}

QAccessibleInterface* QtFocusStop::FocusedCell() const {
    // The text is part of the key: if the item at column 2, row 3 changes its text, the lookup
    // misses and a second cell with its own id is made; changing back finds the first again.
    const auto key = std::make_tuple(item_.Column, item_.Row, QString::fromStdString(item_.Text));
    auto found = cells_.find(key);
    if (found == cells_.end()) {
        auto* cell = new FocusCellAccessible(const_cast<QtFocusStop*>(this), item_.Column, item_.Row, std::get<2>(key));
        found = cells_.emplace(key, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

QString QtFocusStop::DescriptionOf(const QAccessibleInterface* cell) const {
    return hintedCell_ != 0 && QAccessible::accessibleInterface(hintedCell_) == cell
               ? QString::fromStdString(grid_.Hint)
               : QString();
}

void QtFocusStop::TellFocusLater() {
    // Several moves before the event loop runs give one report, for the last item.
    if (tellPending_) return;
    tellPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { TellFocus(); }, Qt::QueuedConnection);
}

void QtFocusStop::TellFocus() {
    tellPending_ = false;
    // The focus may have left between queueing and this call.
    if (!hasFocus()) return;
    QAccessibleInterface* cell = FocusedCell();
    const QAccessible::Id id = QAccessible::uniqueId(cell);
    // The first cell reported after the focus enters gets the hint and keeps it while it stays
    // focused; a move to another cell drops it until the next entry. This is settled before the
    // events go out, since a reader may ask for the description while handling them.
    if (hintDue_) {
        hintDue_ = false;
        hintedCell_ = id;
    } else if (hintedCell_ != id) {
        hintedCell_ = 0;
    }
    // A listener that follows names (as the name change of one focused object) hears the new
    // text too; Orca follows the focus event.
    QAccessibleEvent named(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent focused(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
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
    hintDue_ = true;
    form_.FocusStopEntered();
    TellFocusLater();
}

void QtFocusStop::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    form_.FocusStopLeft();
}
