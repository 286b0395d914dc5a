/*
 * Keeps a bitmap and, when painted, copies the part of it inside the clip into the form's picture.
 */
#include "platform/TImage.h"

#include "platform/Picture.h"

TImage::TImage(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {}

void TImage::SetPicture(const TBitmap& picture) {
    picture_ = picture;
    SetBounds(Left(), Top(), picture.Width(), picture.Height());
    if (visible_) Invalidate();
}

void TImage::Paint(::Picture& picture, const TRect& clip) const {
    const TRect box = ClientRectInForm();
    const TRect shown = box.Intersect(clip);
    for (int y = shown.Top; y < shown.Bottom; ++y) {
        ::Picture::Pixel* row = picture.Row(y);
        // Subtracting the box's corner turns form coordinates into bitmap ones: with the box at 10
        // and the clip starting at 12, the first column read is 2.
        for (int x = shown.Left; x < shown.Right; ++x)
            row[x] = ::Picture::ToPixel(picture_.Pixel(x - box.Left, y - box.Top));
    }
    picture.MarkDirty(shown);
}
