#pragma once

#include "platform/win32/WindowsApi.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Graphics.h"
#include "platform/win32/GdiObject.h"

class Picture;

// Text in GDI fonts: measured in a memory device context of its own and drawn into pictures. A
// font is made once for each name and height and kept.
class GdiText {
public:
    GdiText();

    // The font of this name whose characters are this many pixels high.
    HFONT Font(const std::string& name, int height);
    // The width of the text in the font and the height of its line, in pixels.
    TSize Extent(const TFont& font, const std::string& text);
    // Draws the text into the picture, changing only pixels inside clip. pictureDc is a memory
    // device context whose bitmap holds the picture's pixels, or null when the picture has memory
    // of its own.
    void Draw(Picture& picture, HDC pictureDc, const TRect& clip, int x, int y, const TFont& font,
              const std::string& text);

private:
    MemoryDc measureDc_;
    std::map<std::pair<std::string, int>, GdiObject<HFONT>> fonts_;
};
