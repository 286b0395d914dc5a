#include "platform/web/RgbaCopy.h"

#include <wasm_simd128.h>

namespace {

// A picture word in memory is the bytes blue, green, red, alpha; the canvas wants red first.
std::uint32_t ToRgba(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
}

}  // namespace

void CopyAsRgba(const Picture& picture, const TRect& box, std::uint32_t* rgba) {
    const std::size_t stride = picture.Stride();
    for (int y = box.Top; y < box.Bottom; ++y) {
        const std::uint32_t* from = picture.Row(y) + box.Left;
        std::uint32_t* to = rgba + static_cast<std::size_t>(y) * stride + box.Left;
        int x = box.Left;
        // Four pixels at a time: one byte shuffle swaps red and blue in all of them.
        for (; x + 4 <= box.Right; x += 4, from += 4, to += 4) {
            const v128_t pixels = wasm_v128_load(from);
            wasm_v128_store(to,
                            wasm_i8x16_shuffle(pixels, pixels, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
        }
        for (; x < box.Right; ++x) *to++ = ToRgba(*from++);
    }
}
