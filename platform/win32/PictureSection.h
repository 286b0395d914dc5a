#pragma once

#include "platform/Picture.h"
#include "platform/win32/GdiObject.h"

// A top-down 32-bit DIB section laid out as a picture's pixels: rows from the top, each pixel
// 0x00RRGGBB, so the shared pixel rules and GDI draw into the same memory. Null when GDI refuses;
// bits then stays untouched.
GdiObject<HBITMAP> CreatePictureSection(int width, int height, Picture::Pixel*& bits);
