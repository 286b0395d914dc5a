#pragma once

#include <string>
#include <string_view>

// Pattern files on disk. Paths are UTF-8 on every system.

// The text of a pattern file, uncompressed when it holds gzip data, whatever its name. Throws
// PatternFileError, with a message for the user, for a file that cannot be read, is larger than
// MaxPatternBytes (refused before reading it) or uncompresses to more, is empty, holds damaged
// compressed data or holds binary data.
std::string ReadPatternFile(const std::string& path);

// Writes the text to the path through a temporary file beside it, which replaces the file only
// once it is complete: a save that fails leaves the old file as it was and no partial file behind.
// Throws PatternFileError with the reason when it fails.
void WriteFileReplacing(const std::string& path, std::string_view text);

// The file's name without its folders, for messages.
std::string FileNameOf(const std::string& path);
