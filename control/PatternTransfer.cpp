/*
 * Moves patterns between the world and the clipboard or files. Each load ends in LoadPatternText,
 * which parses and then resets the world; saving and copying both take their text from WorldAs.
 * Errors from the reader and the file code are caught here and rethrown as Exception with the
 * source or file name in front.
 */
#include "control/PatternTransfer.h"

#include <optional>

#include "control/Controller.h"
#include "control/PatternFile.h"
#include "control/PatternFileError.h"
#include "core/PatternError.h"
#include "core/PatternReader.h"
#include "core/PatternWriter.h"
#include "platform/Backend.h"
#include "platform/TApplication.h"

namespace {

Backend& Platform() { return Application->PlatformBackend(); }

std::string WorldAs(PatternFormat format) { return WritePattern(World, format, Application->Title, IterationCount); }

}  // namespace

void LoadPatternText(std::string_view text, const std::string& source) {
    // Parsed into a local, so text that fails to parse leaves the world untouched.
    Pattern pattern;
    try {
        pattern = ReadPattern(text);
    } catch (const PatternError& error) {
        throw Exception(source + " is not a pattern that can be loaded.\n" + error.what());
    }
    LoadPattern(pattern);
}

void LoadPatternFile(const std::string& path) {
    const std::string name = FileNameOf(path);
    std::string text;
    try {
        text = ReadPatternFile(path);
    } catch (const PatternFileError& error) {
        throw Exception(name + " cannot be loaded.\n" + error.what());
    }
    // Outside the try block, because its Exception already carries the name and needs no second
    // heading.
    LoadPatternText(text, name);
}

void CopyWorld() { Platform().SetClipboardText(WorldAs(PatternFormat::Rle)); }

void CopyWorldLink() { Platform().SetClipboardLink(WorldAs(PatternFormat::Rle)); }

void PasteWorld(const std::optional<std::string>& pasted) {
    // Only a missing text is refused here; an empty string goes on to ReadPattern.
    if (!pasted) throw Exception("The clipboard holds no text to load as a pattern.");
    // The clipboard hands over its text whole; the limit applies as soon as it is here.
    if (pasted->size() > MaxPatternBytes)
        throw Exception("The clipboard's text is larger than 1 MiB, far larger than any pattern that fits.");
    LoadPatternText(*pasted, "The clipboard's text");
}

void OpenPattern() {
    if (const std::optional<std::string> path = Platform().OpenFileName()) LoadPatternFile(*path);
}

void SavePattern() {
    const std::optional<std::string> path = Platform().SaveFileName("pattern.rle");
    if (!path) return;
    try {
        // The text is complete before WriteFileReplacing starts, so no file is touched while it is
        // being made.
        WriteFileReplacing(*path, WorldAs(PatternFormatForFileName(*path)));
    } catch (const PatternFileError& error) {
        throw Exception("The world cannot be saved as " + FileNameOf(*path) + ".\n" + error.what());
    }
    // Reached only once the finished file is in place under its name.
    Platform().FileSaved(*path);
}
