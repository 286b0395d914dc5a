/*
 * Turns drawing in a control's own coordinates into pixels of the shared picture, cut to the
 * control's bounds. Level and upright lines, rectangles and single pixels go through Fill, slanted
 * lines write their pixels themselves, and text is drawn by the backend and then handed to the
 * picture's text store. The pen position carries over from one line to the next.
 */
#include "platform/TCanvas.h"

#include <cstdlib>
#include <utility>

#include "platform/Backend.h"

TCanvas::TCanvas(Picture& picture, Backend& backend, const TRect& bounds)
    : picture_(&picture), backend_(&backend), bounds_(bounds) {}

TRect TCanvas::ClipRect() const {
    if (!picture_->Drawable()) return {};
    return bounds_.Intersect(picture_->Rect());
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    // The pen moves before any early return, so a line that is clipped away still leaves it at the
    // end point.
    penPos_ = {x, y};
    if (from == penPos_) return;
    if (from.Y == y) {
        // Both directions keep the start and leave out the end: from 2 to 5 fills columns 2..4,
        // from 5 to 2 columns 3..5.
        Fill(std::min(from.X, x + 1), y, std::max(from.X + 1, x), y + 1, Pen.Color);
        return;
    }
    if (from.X == x) {
        Fill(x, std::min(from.Y, y + 1), x + 1, std::max(from.Y + 1, y), Pen.Color);
        return;
    }
    const TRect clip = ClipRect();
    if (clip.Empty()) return;
    const Picture::Pixel pixel = Picture::ToPixel(Pen.Color);
    // Bresenham's line from the pen up to the end point, which is left out.
    const int dx = std::abs(x - from.X);
    const int dy = -std::abs(y - from.Y);
    const int sx = from.X < x ? 1 : -1;
    const int sy = from.Y < y ? 1 : -1;
    // dy is negative, so the error starts as the difference of the two distances. From (0, 0) to
    // (3, 1) it starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1).
    int error = dx + dy;
    int px = from.X;
    int py = from.Y;
    // Starts inside out, so that the first pixel drawn sets all four edges.
    TRect changed{clip.Right, clip.Bottom, clip.Left, clip.Top};
    while (px != x || py != y) {
        const int ix = px + bounds_.Left;
        const int iy = py + bounds_.Top;
        if (clip.Contains(ix, iy)) {
            picture_->Row(iy)[ix] = pixel;
            changed = {std::min(changed.Left, ix), std::min(changed.Top, iy), std::max(changed.Right, ix + 1),
                       std::max(changed.Bottom, iy + 1)};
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
    picture_->MarkDirty(changed);
}

void TCanvas::OutlinedRectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    Fill(x1, y1, x2, y2, Pen.Color);
    // The outline is what this second fill leaves uncovered; a side of 2 or less has no inside.
    if (Brush.Color != Pen.Color && x2 - x1 > 2 && y2 - y1 > 2) Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Brush.Color);
}

void TCanvas::SetPixel(int x, int y, TColor colour) { Fill(x, y, x + 1, y + 1, colour); }

TColor TCanvas::Pixel(int x, int y) const {
    const int px = x + bounds_.Left;
    const int py = y + bounds_.Top;
    if (!bounds_.Contains(px, py) || !picture_->Rect().Contains(px, py)) return 0xFFFFFFFFu;
    return picture_->ColorAt(px, py);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const TRect clip = ClipRect();
    if (clip.Empty()) return;
    const TSize size = backend_->TextExtent(Font, text);
    const TRect box = TRect{x, y, x + size.Width, y + size.Height}.Offset(bounds_.Left, bounds_.Top);
    const TRect changed = box.Intersect(clip);
    if (changed.Empty()) return;
    picture_->Fill(changed.Left, changed.Top, changed.Right, changed.Bottom, Brush.Color);
    // The text starts at the corner of the whole box, not of the clipped one, so a partial repaint
    // puts the glyphs where they were.
    backend_->DrawText(*picture_, changed, box.Left, box.Top, Font, text);
    // Keep copies the pixels, so it has to follow both the fill and the glyphs.
    picture_->Text().Keep(
        *picture_,
        {.Box = changed, .X = box.Left, .Y = box.Top, .Font = Font, .Text = text, .Background = Brush.Color});
    picture_->MarkDirty(changed);
}
