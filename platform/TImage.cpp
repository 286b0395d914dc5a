#include "TImage.h"

#include <QImage>
#include <QPainter>

#include "FormSurface.h"
#include "TWinControl.h"

TImage::TImage(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {}

void TImage::SetPicture(const TBitmap& picture) {
    picture_ = picture;
    SetBounds(Left(), Top(), picture.Width(), picture.Height());
    if (visible_ && Parent() != nullptr) Parent()->InvalidateRect(bounds_);
}

void TImage::Paint(QPainter& painter) const {
    QImage image(picture_.Width(), picture_.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture_.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture_.Width(); ++x) row[x] = FormSurface::ToRgb(picture_.Pixel(x, y));
    }
    painter.drawImage(bounds_.Left, bounds_.Top, image);
}
