/*
 * Remembers the texts drawn into a picture, each with a copy of its pixels, and works out later
 * which can still be shown as text. Keep must run right after the drawing, since it copies the box
 * from the picture; it drops the runs the new one meets, so kept boxes never overlap. Over leaves
 * the kept runs as they are: it compares each copy with the present pixels and returns the
 * differences as Overdrawn strips.
 */
#include "platform/PictureText.h"

#include <algorithm>
#include <cstddef>

#include "platform/Picture.h"

namespace {

bool Meet(const TRect& a, const TRect& b) { return !a.Intersect(b).Empty(); }

// Copies row by row, so pixel (x, y) lands at (y - Top) * Width + (x - Left), the order in which
// Over and IntactBeside step through it. Rows are read directly, so the box must lie inside the
// picture.
std::vector<std::uint32_t> PixelsOf(const Picture& picture, const TRect& box) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(box.Width()) * static_cast<std::size_t>(box.Height()));
    for (int y = box.Top; y < box.Bottom; ++y)
        pixels.insert(pixels.end(), picture.Row(y) + box.Left, picture.Row(y) + box.Right);
    return pixels;
}

// The boxes are left out: repaints of one line may be clipped differently, while X and Y stay the
// text's own corner.
bool SameLine(const TextRun& a, const TextRun& b) {
    return a.X == b.X && a.Y == b.Y && a.Text == b.Text && a.Background == b.Background && a.Font.Name == b.Font.Name &&
           a.Font.Height == b.Font.Height && a.Font.Color == b.Font.Color;
}

// Whether the kept run's pixels outside the box are still as the run left them.
bool IntactBeside(const Picture& picture, const TRect& kept, const std::vector<std::uint32_t>& drawn,
                  const TRect& box) {
    const std::uint32_t* row = drawn.data();
    for (int y = kept.Top; y < kept.Bottom; ++y, row += kept.Width())
        for (int x = kept.Left; x < kept.Right; ++x)
            if (!box.Contains(x, y) && picture.Row(y)[x] != row[x - kept.Left]) return false;
    return true;
}

}  // namespace

void PictureText::Keep(const Picture& picture, TextRun run) {
    run.Box = run.Box.Intersect(picture.Rect());
    if (run.Box.Empty()) return;
    run.Overdrawn.clear();
    // A line repainted in parts (a label under a smaller area that was repainted) stays one line,
    // as long as the rest of it is still as it was drawn.
    for (const Kept& kept : kept_)
        if (SameLine(kept.Run, run) && IntactBeside(picture, kept.Run.Box, kept.Drawn, run.Box)) {
            const TRect& old = kept.Run.Box;
            run.Box = {std::min(old.Left, run.Box.Left), std::min(old.Top, run.Box.Top),
                       std::max(old.Right, run.Box.Right), std::max(old.Bottom, run.Box.Bottom)};
            break;
        }
    // Comes after the boxes are joined: the joined box contains the old one, so the line's earlier
    // run goes too and is not kept twice.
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
        // The limits below in numbers: of 40 ink pixels 19 may have changed but not 20, and of a
        // 100 by 10 box 500 pixels but not 501.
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
                // A strip is one row high with its right edge left out: columns 13 to 15 changed
                // in row 5 give {13, 5, 16, 6} and add 3.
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
