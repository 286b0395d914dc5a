/*
 * Makes a bitmap whose pixels the program can address directly.
 */
#include "platform/win32/PictureSection.h"

GdiObject<HBITMAP> CreatePictureSection(int width, int height, Picture::Pixel*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    // The memory belongs to the bitmap, so bits is valid only while the returned handle lives.
    if (bitmap != nullptr) bits = static_cast<Picture::Pixel*>(memory);
    return bitmap;
}
