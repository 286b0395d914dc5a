#include "platform/PictureText.h"

#include <algorithm>
#include <cstddef>

#include "platform/Picture.h"

namespace {

bool Meet(const TRect& a, const TRect& b) { return !a.Intersect(b).Empty(); }

std::vector<std::uint32_t> PixelsOf(const Picture& picture, const TRect& box) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(box.Width()) * static_cast<std::size_t>(box.Height()));
    for (int y = box.Top; y < box.Bottom; ++y)
        pixels.insert(pixels.end(), picture.Row(y) + box.Left, picture.Row(y) + box.Right);
    return pixels;
}

}  // namespace

void PictureText::Keep(const Picture& picture, TextRun run) {
    run.Box = run.Box.Intersect(picture.Rect());
    if (run.Box.Empty()) return;
    run.Overdrawn.clear();
    std::erase_if(kept_, [&](const Kept& kept) { return Meet(kept.Run.Box, run.Box); });
    std::vector<std::uint32_t> drawn = PixelsOf(picture, run.Box);
    kept_.push_back({std::move(run), std::move(drawn)});
}

std::vector<TextRun> PictureText::Over(const Picture& picture, const TRect& area) const {
    std::vector<TextRun> runs;
    for (const Kept& kept : kept_) {
        const TRect& box = kept.Run.Box;
        if (!Meet(box, area) || !Meet(box, picture.Rect()) || box.Intersect(picture.Rect()) != box) continue;
        TextRun run = kept.Run;
        const Picture::Pixel background = Picture::ToPixel(run.Background);
        int changed = 0;
        int ink = 0;
        int inkChanged = 0;
        const std::uint32_t* drawn = kept.Drawn.data();
        for (int y = box.Top; y < box.Bottom; ++y) {
            const Picture::Pixel* row = picture.Row(y);
            for (int x = box.Left; x < box.Right; ++x) {
                ink += drawn[x - box.Left] != background;
                inkChanged += drawn[x - box.Left] != background && row[x] != drawn[x - box.Left];
            }
            for (int x = box.Left; x < box.Right;) {
                if (row[x] == drawn[x - box.Left]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < box.Right && row[x] != drawn[x - box.Left]) ++x;
                run.Overdrawn.push_back({start, y, x, y + 1});
                changed += x - start;
            }
            drawn += box.Width();
        }
        // Without glyphs, or with half of them or half of the box repainted since, the box shows
        // its pixels as they are.
        if (ink == 0 || 2 * inkChanged >= ink || 2 * changed > box.Width() * box.Height()) continue;
        runs.push_back(std::move(run));
    }
    return runs;
}
