#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>

#include "Graphics.h"

class TForm;

// The window's picture: one image of the client area in picture pixels. Drawing marks what changed,
// and the window shows the changes when the application next handles its messages.
class FormSurface {
public:
    explicit FormSurface(TForm& form);

    // Whoever reads the picture may keep a copy that shares its pixels; the next write checks.
    const QImage& Image() const {
        mayBeShared_ = true;
        return image_;
    }
    // The picture to paint on with QPainter. It is unshared first, so that painting cannot move
    // its pixels away from where Row() writes.
    QImage& Unshared() {
        Unshare();
        return image_;
    }
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    qsizetype Stride() const { return stride_; }  // from one row to the next, in pixels
    // The first pixel of a row, for drawing straight into the picture. Copies of the picture made
    // elsewhere keep what they showed, as the picture is unshared before it is written.
    QRgb* Row(int y) {
        Unshare();
        return pixels_ + y * stride_;
    }

    // Nothing drawn before the window is first shown reaches the picture.
    bool Drawable() const { return drawable_; }
    void SetDrawable(bool drawable) { drawable_ = drawable; }

    // Rebuilds part of the picture: the form's colour and the graphic controls over it.
    void Render(const QRect& rect);
    // Marks picture pixels that changed, so the window shows them soon.
    void MarkDirty(const QRect& rect) { MarkDirty(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1); }
    // The same for columns left..right-1 and rows top..bottom-1. Drawing a cell calls this, so it
    // only widens one of a few boxes (the world view and a plot far apart stay apart); the window
    // is asked to update once per batch.
    void MarkDirty(int left, int top, int right, int bottom) {
        if (left >= right || top >= bottom) return;
        for (int i = 0; i < dirtyCount_; ++i) {
            DirtyBox& box = dirty_[i];
            if (left < box.right + MergeReach && right > box.left - MergeReach && top < box.bottom + MergeReach &&
                bottom > box.top - MergeReach) {
                box.Widen(left, top, right, bottom);
                return;
            }
        }
        if (dirtyCount_ < MaxDirtyBoxes)
            dirty_[dirtyCount_++] = {left, top, right, bottom};
        else
            dirty_[0].Widen(left, top, right, bottom);
        if (!flushPending_) PostFlush();
    }
    // Hands what changed to the window. Within a frame of the last screen update it waits (unless
    // now is set): the run loop's event processing or the event loop going idle hands it later.
    void Flush(bool now = false);
    // A display shows no more than one frame every FrameMs; updates in between only cost time.
    bool FrameDue() const { return !sinceFrame_.isValid() || sinceFrame_.elapsed() >= FrameMs; }
    void FrameShown() { sinceFrame_.start(); }

    static QRgb ToRgb(TColor colour) {
        return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    }
    static TColor ToColor(QRgb rgb) {
        return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
    }

private:
    void Unshare() {
        if (!mayBeShared_) return;
        if (!image_.isDetached()) AttachPixels();
        mayBeShared_ = false;
    }
    void PostFlush();
    // Unshares the picture and notes where its pixels are.
    void AttachPixels();

    TForm& form_;
    QImage image_;
    mutable bool mayBeShared_ = true;
    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    int width_ = 0;
    int height_ = 0;
    bool drawable_ = false;
    struct DirtyBox {
        int left;
        int top;
        int right;
        int bottom;
        void Widen(int l, int t, int r, int b) {
            left = l < left ? l : left;
            top = t < top ? t : top;
            right = r > right ? r : right;
            bottom = b > bottom ? b : bottom;
        }
    };
    static constexpr int MaxDirtyBoxes = 4;
    static constexpr int MergeReach = 32;  // boxes closer than this are shown as one
    // A display shows at most this many frames a second; more updates would only cost time.
    static constexpr int FrameMs = 16;
    DirtyBox dirty_[MaxDirtyBoxes] = {};
    int dirtyCount_ = 0;
    QElapsedTimer sinceFrame_;
    bool flushPending_ = false;
};
