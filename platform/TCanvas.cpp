#include "TCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "FontMapping.h"
#include "FormSurface.h"

TCanvas::TCanvas(FormSurface* surface, const TRect& bounds) : surface_(surface), bounds_(bounds) {}

QRect TCanvas::ClipRect() const {
    if (surface_ == nullptr || !surface_->Drawable()) return {};
    return QRect(bounds_.Left, bounds_.Top, bounds_.Width(), bounds_.Height()).intersected(surface_->Image().rect());
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (from == penPos_) return;
    if (from.Y == y) {
        Fill(std::min(from.X, x + 1), y, std::max(from.X + 1, x), y + 1, Pen.Color);
        return;
    }
    if (from.X == x) {
        Fill(x, std::min(from.Y, y + 1), x + 1, std::max(from.Y + 1, y), Pen.Color);
        return;
    }
    const QRect clip = ClipRect();
    if (clip.isEmpty()) return;
    const QRgb rgb = FormSurface::ToRgb(Pen.Color);
    const int dx = std::abs(x - from.X);
    const int dy = -std::abs(y - from.Y);
    const int sx = from.X < x ? 1 : -1;
    const int sy = from.Y < y ? 1 : -1;
    int error = dx + dy;
    int px = from.X;
    int py = from.Y;
    QRect changed;
    while (px != x || py != y) {
        const int ix = px + bounds_.Left;
        const int iy = py + bounds_.Top;
        if (clip.contains(ix, iy)) {
            surface_->Row(iy)[ix] = rgb;
            changed = changed.united(QRect(ix, iy, 1, 1));
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
    if (!changed.isEmpty()) surface_->MarkDirty(changed);
}

void TCanvas::OutlinedRectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    Fill(x1, y1, x2, y2, Pen.Color);
    if (Brush.Color != Pen.Color && x2 - x1 > 2 && y2 - y1 > 2) Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Brush.Color);
}

void TCanvas::SetPixel(int x, int y, TColor colour) { Fill(x, y, x + 1, y + 1, colour); }

TColor TCanvas::Pixel(int x, int y) const {
    if (surface_ == nullptr || !bounds_.Contains(x + bounds_.Left, y + bounds_.Top)) return 0xFFFFFFFFu;
    const QImage& image = surface_->Image();
    if (!image.rect().contains(x + bounds_.Left, y + bounds_.Top)) return 0xFFFFFFFFu;
    return FormSurface::ToColor(image.pixel(x + bounds_.Left, y + bounds_.Top));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QRect clip = ClipRect();
    if (clip.isEmpty()) return;
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const QString string = QString::fromStdString(text);
    const QRect box(x + bounds_.Left, y + bounds_.Top, metrics.horizontalAdvance(string), metrics.height());
    const QRect changed = box.intersected(clip);
    if (changed.isEmpty()) return;
    {
        QPainter painter(&surface_->Unshared());
        painter.setClipRect(clip);
        painter.fillRect(box, ToQColor(Brush.Color));
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(box.left(), box.top() + metrics.ascent(), string);
    }
    surface_->MarkDirty(changed);
}
