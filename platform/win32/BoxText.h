#pragma once

#include <cstddef>
#include <string>

// A message as a message box is to show it, in UTF-16. The box breaks lines wherever its own
// narrow width ends (Wine's mid-phrase, "can be / loaded."), but never inside a word, and it widens
// itself to the longest word. So each line longer than the width given is broken at its last
// space before it, and the spaces left in each line are no-break spaces: every line becomes one
// word, and the box breaks only where the text does.
std::wstring BoxText(const std::string& message, std::size_t width = 80);

// The no-break space that BoxText joins words with; readers of a box's text take it as a space.
inline constexpr wchar_t BoxSpace = L'\u00A0';
