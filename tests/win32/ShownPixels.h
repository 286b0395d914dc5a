#pragma once

#include "WindowsApi.h"

#include <vector>

#include "Graphics.h"
#include "Picture.h"

// What the window shows on the screen inside rect of its client area, as 0xFFRRGGBB pixels row by row.
std::vector<Picture::Pixel> ShownPixels(HWND window, const TRect& rect);
