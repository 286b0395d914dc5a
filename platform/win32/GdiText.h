#pragma once

#include "platform/win32/WindowsApi.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Graphics.h"
#include "platform/TextRun.h"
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

    // Draws a line of the picture's text on a screen of scale device pixels per picture pixel, in
    // screenFont, the font at the screen's size, with each character where it starts in the
    // picture, scaled. corner: the line's corner in the device context's pixels; box: its clip.
    void DrawScaled(HDC dc, HFONT screenFont, const TextRun& run, double scale, POINT corner, const RECT& box);

private:
    MemoryDc measureDc_;
    std::map<std::pair<std::string, int>, GdiObject<HFONT>> fonts_;
};
