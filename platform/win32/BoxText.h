#pragma once

#include <functional>
#include <string>

// The width of a line of text in pixels, as the message box's font draws it.
using TextWidth = std::function<int(const std::wstring&)>;

// A message as a message box is to show it, in UTF-16. A box breaks a line too long for its width
// wherever that width ends, even mid-phrase ("can be / loaded.") or inside a name at a hyphen or
// slash. So each line wider than widest pixels is broken here, between words only, into as few
// lines of about even width as keep within it; a word wider than that stays whole.
std::wstring BoxText(const std::string& message, const TextWidth& measure, int widest = 240);

// Widths in the font the system's message boxes use.
TextWidth MessageBoxTextWidth();
