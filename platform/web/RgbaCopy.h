#pragma once

#include <cstdint>

#include "platform/Picture.h"

// Copies a box of the picture (0xFFRRGGBB words) to the same box of an image of the same size in
// the byte order of a canvas's ImageData (red, green, blue, alpha).
void CopyAsRgba(const Picture& picture, const TRect& box, std::uint32_t* rgba);
