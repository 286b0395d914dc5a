#pragma once

#include <QImage>
#include <QRect>

#include "Graphics.h"

class TForm;

// The window's picture: one image of the client area in picture pixels. Drawing marks what changed,
// and the window shows the changes when the application next handles its messages.
class FormSurface {
public:
    explicit FormSurface(TForm& form);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    void Resize(int width, int height);

    // Nothing drawn before the window is first shown reaches the picture.
    bool Drawable() const { return drawable_; }
    void SetDrawable(bool drawable) { drawable_ = drawable; }

    // Rebuilds part of the picture: the form's colour and the graphic controls over it.
    void Render(const QRect& rect);
    // Marks picture pixels that changed, so the window shows them soon.
    void MarkDirty(const QRect& rect);
    void Flush();

    static QRgb ToRgb(TColor colour) {
        return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    }
    static TColor ToColor(QRgb rgb) {
        return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
    }

private:
    TForm& form_;
    QImage image_;
    bool drawable_ = false;
    QRect dirty_;
    bool flushPending_ = false;
};
