/*
 * Presents a line edit to assistive technology as editable text. interface_cast hands out the text
 * interfaces, whose methods read and change the widget directly, so no copy of the text or
 * selection is kept here. Offsets count QChar positions in the edit's text. Deleting and inserting
 * both go through replaceText.
 */
#include "platform/qt/EditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "platform/qt/EditWidget.h"

EditAccessible::EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* EditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

bool EditAccessible::isValid() const {
    // The cast relies on the widget being an EditWidget, although the constructor accepts any
    // QLineEdit. While the edit is quiet, this interface reports itself as invalid.
    return QAccessibleWidget::isValid() && !static_cast<const EditWidget*>(widget())->Quiet();
}

QString EditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The result travels as a void pointer, so each cast must first pick the exact base the caller
    // will read it as.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0; for another index, or with nothing selected,
    // both offsets stay 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int EditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
    const QString all = Edit()->text();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // A negative end means the end of the text. An end before the start is raised to it and gives
    // an empty string: in "hello", (1, -1) gives "ello" and (3, 1) gives nothing.
    const int end =
        endOffset < 0 ? static_cast<int>(all.size()) : std::clamp(endOffset, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
}

int EditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

QRect EditAccessible::characterRect(int offset) const {
    const QString all = Edit()->text();
    // The position after the last character has no character, so it gets an empty rectangle.
    if (offset < 0 || offset >= all.size()) return {};
    // The text lies left-aligned in the box's contents, as the line edit draws it unscrolled.
    const QFontMetrics metrics(Edit()->font());
    const QRect contents = Edit()->contentsRect();
    // The character starts where the text before it ends, so its left edge is the width of that
    // prefix.
    const int left = contents.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(all.at(offset)), contents.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit()->mapFromGlobal(point);
    // Outside the widget there is no offset, which -1 reports.
    if (!Edit()->rect().contains(local)) return -1;
    return Edit()->cursorPositionAt(local);
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text, with the default attributes.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

// An empty range replaces nothing, so the text is only inserted.
void EditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (Edit()->isReadOnly()) return;
    QString all = Edit()->text();
    // Clamping the start first keeps the bounds of the second clamp in order. With "hello",
    // replacing 1 to 3 by "a" gives "halo".
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
    all.replace(start, end - start, text);
    // setText replaces the whole content, which also clears the selection and moves the cursor to
    // the end.
    Edit()->setText(all);
}
