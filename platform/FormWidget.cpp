#include "FormWidget.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "FormSurface.h"
#include "TApplication.h"
#include "TForm.h"

FormWidget::FormWidget(TForm& form) : form_(form) {
    // The picture covers the whole client area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FormWidget::event(QEvent* event) {
    // Edit boxes and the picture change every iteration of a run; the screen is brought up to
    // date once a frame, by the next update request after the frame is due.
    if (event->type() == QEvent::UpdateRequest) {
        if (!form_.Surface().FrameDue()) {
            updateHeldBack_ = true;
            return true;
        }
        form_.Surface().FrameShown();
    }
    return QWidget::event(event);
}

void FormWidget::ShowPendingChanges(bool now) {
    FormSurface& surface = form_.Surface();
    surface.Flush(now);
    if (!updateHeldBack_ || (!now && !surface.FrameDue())) return;
    updateHeldBack_ = false;
    surface.FrameShown();
    QEvent update(QEvent::UpdateRequest);
    QWidget::event(&update);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Without smooth transformation a picture scaled for a dense screen keeps its square pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = form_.Surface().Image();
    const QRect area = event->rect();
    const QRect shown = area.intersected(image.rect());
    if (!shown.isEmpty()) painter.drawImage(shown, image, shown);
    const QRegion outside = QRegion(area).subtracted(QRegion(image.rect()));
    for (const QRect& rect : outside)
        painter.fillRect(rect, QColor::fromRgb(FormSurface::ToRgb(form_.Color())));
}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormSurface& surface = form_.Surface();
    if (surface.Drawable()) return;
    surface.SetDrawable(true);
    surface.Render(surface.Image().rect());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the application once its handlers have returned; the window
    // itself stays until then.
    if (Application->MainForm() == &form_) {
        event->ignore();
        Application->Terminate();
        return;
    }
    QWidget::closeEvent(event);
}

void FormWidget::mousePressEvent(QMouseEvent* event) { MouseDown(event, false); }

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) { MouseDown(event, true); }

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
    if (button == Qt::RightButton) return mbRight;
    if (button == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

TShiftState ToShiftState(const QMouseEvent& event, bool doubleClick) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier) shift |= ssShift;
    if (keys & Qt::AltModifier) shift |= ssAlt;
    if (keys & Qt::ControlModifier) shift |= ssCtrl;
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    if (doubleClick) shift |= ssDouble;
    return shift;
}

}  // namespace

void FormWidget::MouseDown(QMouseEvent* event, bool doubleClick) {
    const QPoint point = event->position().toPoint();
    const auto& graphics = form_.Graphics();
    // The control painted last lies on top, so it takes the press.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        TGraphicControl* control = *it;
        const TRect bounds = control->BoundsRect();
        if (!control->Visible() || !bounds.Contains(point.x(), point.y())) continue;
        if (control->OnMouseDown) {
            const TMouseButton button = ToMouseButton(event->button());
            const TShiftState shift = ToShiftState(*event, doubleClick);
            const int x = point.x() - bounds.Left;
            const int y = point.y() - bounds.Top;
            Application->Dispatch([control, button, shift, x, y] { control->OnMouseDown(control, button, shift, x, y); });
        }
        break;
    }
}
