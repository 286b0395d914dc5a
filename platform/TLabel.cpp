/*
 * Breaks a label's caption into lines and paints them into the picture it is given. Paint fills
 * the visible part of the box, then draws each line from Lines and registers it with the picture's
 * text. Nothing is cached: the lines are worked out again on each paint.
 */
#include "platform/TLabel.h"

#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/TForm.h"

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {}

void TLabel::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    if (visible_) Invalidate();
}

std::vector<std::string> TLabel::Lines() const {
    if (!wordWrap_) return {caption_};
    Backend& backend = ParentForm().PlatformBackend();
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // An empty caption still passes once and gives one empty line. If "aa bb" fits the width but
    // "aa bb cc" does not, the lines are "aa bb" and "cc".
    while (start <= caption_.size()) {
        const std::size_t space = caption_.find(' ', start);
        const std::string word = caption_.substr(start, space == std::string::npos ? std::string::npos : space - start);
        // Spaces at the start of a line vanish, since an empty line takes the word without a
        // separator.
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word that does not fit on the line starts the next one; a word alone stays whole.
        if (!line.empty() && backend.TextExtent(font_, longer).Width > Width()) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    lines.push_back(line);
    return lines;
}

void TLabel::Paint(Picture& picture, const TRect& clip) const {
    const TRect box = ClientRectInForm();
    const TRect shown = box.Intersect(clip);
    if (shown.Empty()) return;
    picture.Fill(shown.Left, shown.Top, shown.Right, shown.Bottom, color_);
    Backend& backend = ParentForm().PlatformBackend();
    int top = box.Top;
    for (const std::string& line : Lines()) {
        // Lines above the clip still pass through the loop, because their heights place the ones
        // below.
        if (top >= shown.Bottom) break;
        backend.DrawText(picture, shown, box.Left, top, font_, line);
        const int height = backend.TextExtent(font_, line).Height;
        // The line owns the label's width, which its background fills, on its rows.
        picture.Text().Keep(picture, {.Box = TRect{shown.Left, top, shown.Right, top + height}.Intersect(shown),
                                      .X = box.Left,
                                      .Y = top,
                                      .Font = font_,
                                      .Text = line,
                                      .Background = color_});
        top += height;
    }
}
