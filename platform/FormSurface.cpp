#include "FormSurface.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include "TForm.h"

FormSurface::FormSurface(TForm& form) : form_(form) {}

void FormSurface::Resize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(ToRgb(form_.Color()));
    AttachPixels();
    dirtyRight_ = dirtyLeft_;
    if (drawable_) Render(image_.rect());
}

void FormSurface::AttachPixels() {
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    width_ = image_.width();
    height_ = image_.height();
}

void FormSurface::Render(const QRect& rect) {
    const QRect area = rect.intersected(image_.rect());
    if (area.isEmpty()) return;
    {
        QPainter painter(&Unshared());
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

void FormSurface::PostFlush() {
    flushPending_ = true;
    // One update per batch of drawing: the window shows the changes once control returns to the
    // event loop, however many cells were drawn in between.
    QMetaObject::invokeMethod(form_.Widget(), [this] { Flush(); }, Qt::QueuedConnection);
}

void FormSurface::Flush() {
    flushPending_ = false;
    if (dirtyLeft_ >= dirtyRight_) return;
    form_.Widget()->update(dirtyLeft_, dirtyTop_, dirtyRight_ - dirtyLeft_, dirtyBottom_ - dirtyTop_);
    dirtyRight_ = dirtyLeft_;
}
