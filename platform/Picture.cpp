/*
 * Copies, resizes and reports changes of a pixel buffer that is either its own or borrowed from
 * the caller.
 */
#include "platform/Picture.h"

#include <algorithm>

// Dirty boxes, their handler and the text are not copied.
Picture::Picture(const Picture& other)
    : own_(other.Pixels()),
      pixels_(own_.data()),
      width_(other.width_),
      height_(other.height_),
      drawable_(other.drawable_) {}

void Picture::Resize(int width, int height, TColor fill, Pixel* memory) {
    width_ = width;
    height_ = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (memory != nullptr) {
        own_.clear();
        pixels_ = memory;
    } else {
        own_.resize(count);
        pixels_ = own_.data();
    }
    std::fill(pixels_, pixels_ + count, ToPixel(fill));
    // Old text and boxes describe the previous size, so both go before the whole picture is
    // marked.
    text_.Clear();
    dirtyCount_ = 0;
    MarkDirty(Rect());
}

std::vector<TRect> Picture::TakeDirty() {
    std::vector<TRect> boxes(dirty_, dirty_ + dirtyCount_);
    dirtyCount_ = 0;
    dirtyReported_ = false;
    return boxes;
}
