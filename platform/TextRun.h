#pragma once

#include <string>
#include <vector>

#include "platform/Graphics.h"

// A line of text in the picture, as a backend draws it again at the device's resolution over the
// picture's scaled pixels: its box filled with the background, the text clipped to the box, and
// then the picture's own pixels shown again in the overdrawn boxes. All in picture pixels.
struct TextRun {
    TRect Box;  // the pixels the text owns: its background and its glyphs
    int X = 0;  // the top-left corner of its line box
    int Y = 0;
    TFont Font;
    std::string Text;
    TColor Background = clWhite;
    // Pixels of the box drawn over since the text was drawn (a plot's point on a caption).
    std::vector<TRect> Overdrawn;
};
