#include "FormSurface.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include "TForm.h"

FormSurface::FormSurface(TForm& form) : form_(form) {}

void FormSurface::Resize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(ToRgb(form_.Color()));
    dirty_ = QRect();
    if (drawable_) Render(image_.rect());
}

void FormSurface::Render(const QRect& rect) {
    const QRect area = rect.intersected(image_.rect());
    if (area.isEmpty()) return;
    {
        QPainter painter(&image_);
        painter.setClipRect(area);
        painter.fillRect(area, QColor::fromRgb(ToRgb(form_.Color())));
        for (const TGraphicControl* control : form_.Graphics()) {
            const TRect b = control->BoundsRect();
            if (control->Visible() && area.intersects(QRect(b.Left, b.Top, b.Width(), b.Height())))
                control->Paint(painter);
        }
    }
    MarkDirty(area);
}

void FormSurface::MarkDirty(const QRect& rect) {
    dirty_ = dirty_.united(rect);
    if (flushPending_) return;
    flushPending_ = true;
    // One update per batch of drawing: the window shows the changes once control returns to the
    // event loop, however many cells were drawn in between.
    QMetaObject::invokeMethod(form_.Widget(), [this] { Flush(); }, Qt::QueuedConnection);
}

void FormSurface::Flush() {
    flushPending_ = false;
    if (dirty_.isEmpty()) return;
    form_.Widget()->update(dirty_);
    dirty_ = QRect();
}
