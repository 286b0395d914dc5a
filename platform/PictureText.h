#pragma once

#include <cstdint>
#include <vector>

#include "platform/Graphics.h"
#include "platform/TextRun.h"

class Picture;

// The text drawn into a picture, kept beside its pixels so that a screen with more or fewer than
// one device pixel per picture pixel can show the text at its own resolution. A run is kept with
// the pixels of its box as they were just after it was drawn; whatever is drawn there later is
// found by comparing, so the pixel rules stay free of any bookkeeping.
class PictureText {
public:
    // The run was just drawn into the picture. It takes the place of any run whose box it overlaps.
    void Keep(const Picture& picture, TextRun run);
    // The runs whose boxes meet the area, each with the pixels drawn over it since; a run whose
    // glyphs are mostly painted over (a plot cleared) is no longer shown as text.
    std::vector<TextRun> Over(const Picture& picture, const TRect& area) const;
    void Clear() { kept_.clear(); }

private:
    struct Kept {
        TextRun Run;
        std::vector<std::uint32_t> Drawn;
    };
    std::vector<Kept> kept_;
};
