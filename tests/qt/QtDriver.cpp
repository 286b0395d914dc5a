/*
 * Acts on a form as a user or another program would, then reads back what Qt shows. Each call
 * finds the QWidget behind a control through its peer, sends it mouse, key, drag or clipboard
 * input, and the reading methods ask the widgets, the accessibility tree or the screen rather than
 * the form's own fields. Most input is handled before the call returns; QueueClick and
 * AnswerNextDialog only leave work for the event loop. A dialog blocks whoever opens it, so its
 * answer has to be arranged first, by a timer that fires inside the dialog's own loop.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "platform/Keys.h"
#include "platform/qt/QtFocusStop.h"
#include "platform/qt/QtPeer.h"
#include "tests/backend/BackendDriver.h"
#include "tests/platform/TestForm.h"
#include "tests/qt/QtMouseButton.h"

namespace {

Qt::Key QtKey(BarKey key) {
    switch (key) {
        case BarKey::LineLeft: return Qt::Key_Left;
        case BarKey::LineRight: return Qt::Key_Right;
        case BarKey::PageUp: return Qt::Key_PageUp;
        case BarKey::PageDown: return Qt::Key_PageDown;
        case BarKey::Home: return Qt::Key_Home;
        case BarKey::End: return Qt::Key_End;
    }
    // The switch has no default, so a compiler that checks enumerations can point out a BarKey
    // left out of it.
    return Qt::Key_unknown;
}

// The Qt key for a virtual-key code of the keys the focus stop's cases press.
Qt::Key QtKeyOf(int key) {
    switch (key) {
        case vkReturn: return Qt::Key_Return;
        case vkSpace: return Qt::Key_Space;
        case vkEnd: return Qt::Key_End;
        case vkHome: return Qt::Key_Home;
        case vkLeft: return Qt::Key_Left;
        case vkUp: return Qt::Key_Up;
        case vkRight: return Qt::Key_Right;
        case vkDown: return Qt::Key_Down;
        case 0x21: return Qt::Key_PageUp;
        case 0x22: return Qt::Key_PageDown;
        // Qt numbers its letter keys as the upper-case ASCII codes, so 'C' (67) casts straight to
        // Qt::Key_C. A lower-case letter or an unlisted code becomes Key_unknown.
        default: return key >= 'A' && key <= 'Z' ? static_cast<Qt::Key>(key) : Qt::Key_unknown;
    }
}

// The Qt backend's driver: real Qt events sent to the widgets, on the offscreen platform.
class QtDriver : public BackendDriver {
public:
    // Keeps a reference only, so the form has to outlive the driver.
    explicit QtDriver(TTestForm& form) : form_(form) {}

    // The default makes a duty count as driven unless it is named here, so one that Qt can't show
    // or that stays at its default needs a case of its own.
    DutyStatus Status(Duty duty) const override {
        switch (duty) {
            case Duty::FocusItem: return DutyStatus::NotDriven;
            case Duty::ThumbLength:
            case Duty::FileSaved:
            case Duty::CopyLink: return DutyStatus::AtDefault;
            case Duty::Announcements: return DutyStatus::NotDriven;
            default: return DutyStatus::Driven;
        }
    }

    void Press(double x, double y, TMouseButton button) override {
        const QPointF at(x, y);
        // toPoint rounds, so the two are equal only for whole coordinates: (10, 20) goes to QTest
        // as a press and a release, while (10.5, 20) rounds to (11, 20), differs, and is sent
        // below as a press alone.
        if (at == at.toPoint()) {
            QTest::mouseClick(Window(), QtMouseButton(button), Qt::NoModifier, at.toPoint());
            return;
        }
        // QTest takes whole pixels only; a scaled screen reports points between them.
        QMouseEvent press(QEvent::MouseButtonPress, at, Window()->mapToGlobal(at), QtMouseButton(button),
                          QtMouseButton(button), Qt::NoModifier);
        // sendEvent returns once the window has handled the event, so the event can live on the
        // stack.
        QApplication::sendEvent(Window(), &press);
    }
    void Click(TButton& button) override { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); }
    // Returns before the button sees anything; the click happens when the event loop next runs,
    // which may be a loop that other code starts. Posted events keep their order, so the press
    // comes before the release.
    void QueueClick(TButton& button) override {
        QWidget* widget = WidgetOf(button);
        const QPointF at = QRectF(widget->rect()).center();
        // Qt deletes posted events itself, hence the new. On release no button is down any more,
        // so the set of held buttons is empty.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                widget,
                new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    void Type(TEdit& edit, const std::string& text) override {
        QWidget* widget = WidgetOf(edit);
        // End puts the cursor after the existing text and drops any selection, so typing appends:
        // "3" typed into a box showing "12" gives "123".
        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClicks(widget, QString::fromStdString(text));
    }
    void Choose(TRadioGroup& group, int index) override {
        QAbstractButton* radio = Radios(group).at(index);
        // A radio button takes clicks on its indicator and label only, so the centre of a wide one
        // could miss; 5 pixels from the left edge lands on the indicator.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    }
    void PressKey(TTrackBar& bar, BarKey key) override { QTest::keyClick(WidgetOf(bar), QtKey(key)); }
    void Focus(TWinControl& control) override {
        // QApplication::focusWidget reports nothing for an inactive window, so the window is made
        // active before the focus is set.
        QApplication::setActiveWindow(Window());
        Focusable(control)->setFocus(Qt::TabFocusReason);
    }
    void PressTab() override {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : Window(), Qt::Key_Tab);
    }
    void PressShiftTab() override {
        QWidget* focused = QApplication::focusWidget();
        // Qt reports Shift+Tab as a key of its own, Backtab with Shift held, not as Tab with a
        // modifier.
        QTest::keyClick(focused != nullptr ? focused : Window(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // The form must already have its focus stop: Stop() is null without one, and it is used here
    // unchecked.
    void FocusStop() override {
        QApplication::setActiveWindow(Window());
        Stop()->setFocus(Qt::OtherFocusReason);
    }
    void PressFocusedKey(int key, bool ctrl) override {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : Window(), QtKeyOf(key),
                        ctrl ? Qt::ControlModifier : Qt::NoModifier);
    }
    // close() only asks: the window gets a close event and stays open if its handler ignores it.
    void RequestClose() override { Window()->close(); }
    void DropFiles(const std::vector<std::string>& names) override {
        QList<QUrl> urls;
        for (const std::string& name : names) {
            // Names are taken relative to the temporary folder, the one DropFolder reports, so
            // DropFolder() + "a.rle" is the path sent for "a.rle".
            urls.push_back(QUrl::fromLocalFile(QDir::temp().filePath(QString::fromStdString(name))));
            // What is not a local file is no path for the program.
            urls.push_back(QUrl(QStringLiteral("https://example.org/x.rle")));
        }
        QMimeData data;
        data.setUrls(urls);
        Drop(data);
    }
    std::string DropFolder() const override { return (QDir::tempPath() + '/').toStdString(); }
    bool DropText(const std::string& text) override {
        QMimeData data;
        data.setText(QString::fromStdString(text));
        return Drop(data);
    }
    // Call this before the action that opens the dialog. "/tmp/a.rle" is split into the folder
    // "/tmp" and the name "a.rle"; no path leaves the name empty, which AnswerWhenShown takes as
    // Cancel. The lambda copies both strings because it runs after this call has returned.
    void AnswerNextDialog(const std::optional<std::string>& path) override {
        const QFileInfo chosen(QString::fromStdString(path.value_or("")));
        const QString folder = chosen.absolutePath();
        const QString name = path ? chosen.fileName() : QString();
        QTimer::singleShot(0, [=] { AnswerWhenShown(folder, name); });
    }
    void GiveCommand(TWinControl* control, FormCommand command) override {
        QWidget* widget = control != nullptr ? Focusable(*control) : Window();
        // Qt has no standard key for copying a link, so this command has to be handled before
        // StandardKey, whose default would turn it into Save.
        if (command == FormCommand::CopyLink) {
            QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        // Takes the platform's first binding for the command, and the first combination in it,
        // such as Ctrl+C for Copy. The platform must have at least one binding, as front() is not
        // checked.
        const QKeyCombination keys = QKeySequence::keyBindings(StandardKey(command)).front()[0];
        QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
    }
    void OthersCopy(const std::optional<std::string>& text) override {
        if (text)
            QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
        else
            QGuiApplication::clipboard()->clear();
    }
    std::optional<std::string> OthersPaste() override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // A clipboard holding something other than text, such as an image, counts as empty here.
        if (data == nullptr || !data->hasText()) return std::nullopt;
        return data->text().toStdString();
    }
    ShownError AnswerErrorBox(const std::function<void()>& show) override {
        ShownError shown;
        QTimer poll;
        // show() is expected to block in the message box's own event loop, and the timer fires in
        // there. Were no box to appear, the result would stay as it was initialised; with several
        // in a row, the last one is returned. Capturing by reference works because the timer ends
        // with this call.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = {box->windowTitle().toStdString(), box->text().toStdString(),
                         box->icon() == QMessageBox::Critical};
                box->accept();
            }
        });
        poll.start(10);
        show();
        return shown;
    }

    bool HasFocus(const TWinControl& control) override {
        QWidget* focused = QApplication::focusWidget();
        QWidget* widget = WidgetOf(control);
        // A radio group's focus sits in one of its buttons, so a focused descendant counts too.
        // isAncestorOf is false for the widget itself, hence the separate comparison.
        return focused != nullptr && (focused == widget || widget->isAncestorOf(focused));
    }
    bool StopHasFocus() override { return Stop() != nullptr && QApplication::focusWidget() == Stop(); }
    // The item as a screen reader finds it now, the grid's focused child; what Qt told of it is not
    // heard on the offscreen platform (FocusItem is not driven).
    std::optional<ReadItem> FocusItem() override {
        QAccessibleInterface* grid = Stop() != nullptr ? QAccessible::queryAccessibleInterface(Stop()) : nullptr;
        QAccessibleInterface* cell = grid != nullptr ? grid->focusChild() : nullptr;
        if (cell == nullptr) return std::nullopt;
        // Accessible rectangles are in screen coordinates; subtracting the window's origin makes
        // them relative to the window. QRect::right() is the last pixel inside, so 1 is added for
        // an exclusive edge: left 8 and width 4 give right() 11, reported as 12.
        const QRect rect = cell->rect().translated(-Window()->mapToGlobal(QPoint(0, 0)));
        return ReadItem{cell->text(QAccessible::Name).toStdString(),
                        {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}};
    }
    std::optional<ReadGrid> FocusGrid() override {
        QAccessibleInterface* grid = Stop() != nullptr ? QAccessible::queryAccessibleInterface(Stop()) : nullptr;
        QAccessibleTableInterface* table = grid != nullptr ? grid->tableInterface() : nullptr;
        if (table == nullptr || grid->role() != QAccessible::Table) return std::nullopt;
        ReadGrid read{grid->text(QAccessible::Name).toStdString(), table->columnCount(), table->rowCount()};
        QAccessibleInterface* cell = grid->focusChild();
        // The cell's fields are filled in only if the grid also knows the cell as its child;
        // otherwise they keep their initial values while the name and size are still returned.
        if (cell != nullptr && cell->tableCellInterface() != nullptr && grid->indexOfChild(cell) >= 0) {
            read.CellName = cell->text(QAccessible::Name).toStdString();
            read.CellColumn = cell->tableCellInterface()->columnIndex();
            read.CellRow = cell->tableCellInterface()->rowIndex();
        }
        return read;
    }
    std::string ShownText(const TEdit& edit) override {
        return qobject_cast<QLineEdit*>(WidgetOf(edit))->text().toStdString();
    }
    int ShownItem(const TRadioGroup& group) override {
        const QList<QAbstractButton*> radios = Radios(group);
        // The index counts in the same list that Choose picks from, so the two agree; -1 means
        // that nothing is checked.
        for (int i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked()) return i;
        return -1;
    }
    int ShownPosition(const TTrackBar& bar) override { return qobject_cast<QAbstractSlider*>(WidgetOf(bar))->value(); }
    // What the window last put on the screen, not a fresh painting of it.
    TColor ShownPixel(int x, int y) override {
        const QPixmap shown = Window()->screen()->grabWindow(Window()->winId(), x, y, 1, 1);
        // The grabbed pixmap's format depends on the platform, so it is converted to a fixed one
        // before the pixel is read.
        return Picture::ToColor(shown.toImage().convertToFormat(QImage::Format_RGB32).pixel(0, 0));
    }
    std::optional<ReadGraphic> FindGraphic(const std::string& name) override {
        const QAccessibleInterface* found = FindAccessible(QAccessible::queryAccessibleInterface(Window()), name);
        // Only the first match is considered: if it is invisible the answer is none, even if
        // another control has the same name.
        if (found == nullptr || found->state().invisible) return std::nullopt;
        const QRect rect = found->rect().translated(-Window()->mapToGlobal(QPoint(0, 0)));
        return ReadGraphic{found->role() == QAccessible::StaticText,
                           {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}};
    }
    std::string AccessibleName(const TWinControl& control) override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
        return accessible == nullptr ? std::string() : accessible->text(QAccessible::Name).toStdString();
    }

private:
    // The widget that takes the focus for the control: a radio group's checked item.
    static QWidget* Focusable(const TWinControl& control) {
        QWidget* widget = WidgetOf(control);
        // Falls back to the control's own widget when it holds no checked button, as for an edit
        // box or a group with no choice made.
        for (QAbstractButton* radio : widget->findChildren<QAbstractButton*>())
            if (radio->isChecked()) return radio;
        return widget;
    }
    // The graphic control of that name at any depth under the interface.
    static const QAccessibleInterface* FindAccessible(const QAccessibleInterface* parent, const std::string& name) {
        if (parent == nullptr) return nullptr;
        for (int i = 0; i < parent->childCount(); ++i) {
            const QAccessibleInterface* child = parent->child(i);
            if (child == nullptr) continue;
            const QAccessible::Role role = child->role();
            const bool graphic =
                role == QAccessible::StaticText || role == QAccessible::Graphic || role == QAccessible::Canvas;
            // Depth first, each child before what lies below it. A control of another role with
            // the same name, such as a button, is passed over, but its children are still
            // searched.
            if (graphic && child->text(QAccessible::Name).toStdString() == name) return child;
            if (const QAccessibleInterface* below = FindAccessible(child, name)) return below;
        }
        return nullptr;
    }
    static QKeySequence::StandardKey StandardKey(FormCommand command) {
        switch (command) {
            case FormCommand::Copy: return QKeySequence::Copy;
            case FormCommand::Paste: return QKeySequence::Paste;
            case FormCommand::Open: return QKeySequence::Open;
            default: return QKeySequence::Save;
        }
    }
    static QWidget* WidgetOf(const TWinControl& control) { return QtWidgetOf(control.Peer()); }
    QWidget* Window() const { return WidgetOf(form_); }
    // Searches at any depth and gives null when the form has no stop.
    QtFocusStop* Stop() const { return Window()->findChild<QtFocusStop*>(); }
    static QList<QAbstractButton*> Radios(const TRadioGroup& group) {
        return WidgetOf(group)->findChildren<QAbstractButton*>();
    }

    // Drags data onto the window and drops it there, as the window system reports it; whether the
    // window took the drop.
    bool Drop(QMimeData& data) {
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &enter);
        // A window that refuses the drag is never sent the drop, as in a real drag. The data is
        // only lent to both events, which are handled before this returns.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &drop);
        return drop.isAccepted();
    }

    // Looks again until the dialog shows; each try posts the next, so nothing holds on to itself.
    static void AnswerWhenShown(const QString& folder, const QString& name) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Another kind of modal window also counts as not yet, so the tries go on every 10 ms, as
        // long as an event loop runs, until a file dialog is the active one.
        if (dialog == nullptr) {
            QTimer::singleShot(10, [=] { AnswerWhenShown(folder, name); });
            return;
        }
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // The folder goes first, since selectFile looks up a bare name in the dialog's current
        // directory.
        dialog->setDirectory(folder);
        dialog->selectFile(name);
        // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // cast changes the access and not which accept runs.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it, but checks the name in it
    }

    TTestForm& form_;
};

}  // namespace

std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm& form) { return std::make_unique<QtDriver>(form); }
