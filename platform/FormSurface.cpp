/*
 * Keeps the form's client area as an RGB32 image and tells the widget which parts of it changed.
 * Resize starts a fresh image, and Render rebuilds an area of it. Both drawing paths collect dirty
 * boxes, which Flush turns into widget updates, whether run from PostFlush's queued call or called
 * directly.
 */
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
    dirtyCount_ = 0;
    if (drawable_) Render(image_.rect());
}

void FormSurface::AttachPixels() {
    // bits() detaches the image, copying its pixels if another QImage shares them, so the pointer
    // and stride are read again afterwards.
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

void FormSurface::Flush(bool now) {
    if (dirtyCount_ == 0) {
        flushPending_ = false;
        return;
    }
    // The boxes and flushPending_ stay set, so further drawing posts no second call and a later
    // Flush has to hand them over.
    if (!now && !FrameDue()) return;
    for (int i = 0; i < dirtyCount_; ++i) {
        const DirtyBox& box = dirty_[i];
        form_.Widget()->update(box.left, box.top, box.right - box.left, box.bottom - box.top);
    }
    dirtyCount_ = 0;
    flushPending_ = false;
}
