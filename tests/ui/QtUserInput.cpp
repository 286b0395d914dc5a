/*
 * Plays the user of the window tests on Qt: each action finds the QWidget behind a control through
 * its peer and sends it mouse events with QTest, and Shown reads pixels back from the form's
 * widget. Prepare has to run before the application object exists, because Qt chooses its platform
 * plugin when that is created.
 */
#include <QByteArray>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include "platform/Picture.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TRadioGroup.h"
#include "platform/qt/QtPeer.h"
#include "tests/qt/QtMouseButton.h"
#include "tests/ui/UserInput.h"

namespace {}  // namespace

namespace UserInput {

void Prepare() {
    // Unset and empty both count as empty here, so a platform named by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

void Click(TButton& button) {
    QWidget* widget = QtWidgetOf(button.Peer());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ChooseItem(TRadioGroup& group, int item) {
    // The item serves as an index into the radio buttons found under the group's widget, so it
    // must be below their number.
    QTest::mouseClick(QtWidgetOf(group.Peer())->findChildren<QRadioButton*>().at(item), Qt::LeftButton);
}

void Mouse(TForm& form, MouseAction action, TPoint at, TMouseButton button) {
    QWidget* widget = QtWidgetOf(form.Peer());
    const QPoint point(at.X, at.Y);
    switch (action) {
        case MouseAction::Press: QTest::mousePress(widget, QtMouseButton(button), Qt::NoModifier, point); break;
        case MouseAction::Release: QTest::mouseRelease(widget, QtMouseButton(button), Qt::NoModifier, point); break;
        case MouseAction::DoubleClick: QTest::mouseDClick(widget, QtMouseButton(button), Qt::NoModifier, point); break;
        // A move takes no button, so the argument is ignored here.
        case MouseAction::Move: QTest::mouseMove(widget, point); break;
    }
}

std::vector<TColor> Shown(TForm& form, const TRect& area) {
    // RGB32 gives pixel() one opaque layout, whatever format the grab had.
    const QImage shown = QtWidgetOf(form.Peer())
                             ->grab(QRect(area.Left, area.Top, area.Width(), area.Height()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<TColor> colours;
    // Pixel (x, y) lands at y * width + x: in an area 20 wide, (3, 2) is entry 43.
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x) colours.push_back(Picture::ToColor(shown.pixel(x, y)));
    return colours;
}

}  // namespace UserInput
