#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ways patterns come into the world and go out of it: text, the clipboard, files and the
// platform's file dialogs. A load is a reset to the pattern (LoadPattern). Each throws Exception,
// with a message for the error box that names the problem and, where there is one, the line,
// and it throws before anything has changed: the world, the counters and the plots stay as
// they were.

// Loads pattern text; source names where it came from in the message ("The clipboard's text").
void LoadPatternText(std::string_view text, const std::string& source);
void LoadPatternFile(const std::string& path);

// The world as RLE onto the clipboard (the Copy command), and the pasted text's pattern into the
// world (Paste: the clipboard's text as the command brought it, nothing when it held no text).
void CopyWorld();
void PasteWorld(const std::optional<std::string>& pasted);
// A link that opens the program with the world onto the clipboard (CopyLink), where the backend has one.
void CopyWorldLink();

// The open dialog, then the chosen file loaded (Open); the save dialog, then the world written
// to the chosen file, as plain text for a name ending in .cells and as RLE for any other (Save).
// A cancelled dialog does nothing.
void OpenPattern();
void SavePattern();
