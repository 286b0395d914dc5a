/*
 * Turns points in the form's coordinates into mouse events on the widgets behind Form1. ClickForm
 * and DoubleClickForm send each event to the form's widget, while Press finds the widget under the
 * point and keeps it in grab_ for the Moves and the Release that must follow. FormRect supplies
 * rectangles from which points can be chosen.
 */
#include "tests/soak/SoakInput.h"

#include <QTest>
#include <QWidget>

#include "platform/qt/QtPeer.h"
#include "ui/Unit1.h"

namespace {

Qt::MouseButton ToQtButton(int button) {
    return button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton;
}

}  // namespace

QWidget* SoakInput::MainWidget() { return QtWidgetOf(Form1->Peer()); }

QRect SoakInput::FormRect(const TControl& control) {
    const TRect b = control.BoundsRect();
    // Bounds count from the parent, so the parent's offset in the form is added: Left 10 inside a
    // group box at x 600 gives 610.
    QPoint origin(0, 0);
    if (TWinControl* parent = control.Parent(); parent != nullptr && parent != Form1)
        origin = QtWidgetOf(parent->Peer())->mapTo(MainWidget(), QPoint(0, 0));
    return QRect(origin.x() + b.Left, origin.y() + b.Top, b.Width(), b.Height());
}

QRect SoakInput::WorldArea() { return FormRect(*Form1->PaintBoxWorld); }
QRect SoakInput::PlotArea() { return FormRect(*Form1->PaintBoxPopTime); }

void SoakInput::ClickForm(QPoint at, int button, Qt::KeyboardModifiers keys) {
    delivered_ += 2;
    QTest::mousePress(MainWidget(), ToQtButton(button), keys, at);
    QTest::mouseRelease(MainWidget(), ToQtButton(button), keys, at);
}

void SoakInput::DoubleClickForm(QPoint at) {
    // A window system delivers a double click as press, release, double click, release.
    delivered_ += 4;
    QTest::mousePress(MainWidget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(MainWidget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(MainWidget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(MainWidget(), Qt::LeftButton, Qt::NoModifier, at);
}

QWidget* SoakInput::Target(QPoint at, QPoint& local) const {
    QWidget* child = MainWidget()->childAt(at);
    // childAt finds nothing over bare form or outside it; the form then takes the event.
    QWidget* target = child != nullptr ? child : MainWidget();
    local = target->mapFrom(MainWidget(), at);
    return target;
}

void SoakInput::Press(QPoint at, int button) {
    QPoint local;
    grab_ = Target(at, local);
    ++delivered_;
    QTest::mousePress(grab_, ToQtButton(button), Qt::NoModifier, local);
}

void SoakInput::Move(QPoint at) {
    // The widget that took the press gets the moves and the release, as with a window system's grab.
    ++delivered_;
    QTest::mouseMove(grab_, grab_->mapFrom(MainWidget(), at));
}

void SoakInput::Release(QPoint at, int button) {
    QWidget* target = grab_;
    // Cleared before the event goes out: this release may start a run whose rounds press again,
    // and clearing later would wipe the grab they set.
    grab_ = nullptr;
    ++delivered_;
    QTest::mouseRelease(target, ToQtButton(button), Qt::NoModifier, target->mapFrom(MainWidget(), at));
}
