#include "Picture.h"

void Picture::Resize(int width, int height, TColor fill) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ToPixel(fill));
    dirtyCount_ = 0;
    MarkDirty(Rect());
}

std::vector<TRect> Picture::TakeDirty() {
    std::vector<TRect> boxes(dirty_, dirty_ + dirtyCount_);
    dirtyCount_ = 0;
    dirtyReported_ = false;
    return boxes;
}
