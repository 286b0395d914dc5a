/*
 * Carries patterns between the world and the clipboard or files. Every load ends in
 * LoadPatternText, which parses completely before LoadPattern changes the world; every export
 * takes its text from WorldAs. Errors from the reader and from file access are rethrown as
 * Exception with the source or path added.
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
#include "platform/MessageTexts.h"
#include "platform/TApplication.h"

namespace {

Backend& Platform() { return Application->PlatformBackend(); }

// Reads the globals at the moment of the call, so the text carries the current iteration count.
std::string WorldAs(PatternFormat format) { return WritePattern(World, format, Application->Title, IterationCount); }

}  // namespace

void LoadPatternText(std::string_view text, const std::string& source) {
    // Declared outside the try so that LoadPattern runs after it, and only parse errors are
    // reworded.
    Pattern pattern;
    try {
        pattern = ReadPattern(text);
    } catch (const PatternError& error) {
        throw Exception(MessageTexts::NotAPattern(source, error.what()));
    }
    LoadPattern(pattern);
}

void LoadPatternFile(const std::string& path) {
    const std::string name = FileNameOf(path);
    std::string text;
    try {
        text = ReadPatternFile(path);
    } catch (const PatternFileError& error) {
        throw Exception(MessageTexts::CannotLoad(name, error.what()));
    }
    LoadPatternText(text, name);
}

void CopyWorld() { Platform().SetClipboardText(WorldAs(PatternFormat::Rle)); }

void CopyWorldLink() { Platform().SetClipboardLink(WorldAs(PatternFormat::Rle)); }

void PasteWorld(const std::optional<std::string>& pasted) {
    // Absent text is refused here, while an empty string goes on to the parser.
    if (!pasted) throw Exception(MessageTexts::ClipboardHoldsNoText());
    // The clipboard hands over its text whole; the limit applies as soon as it is here.
    if (pasted->size() > MaxPatternBytes) throw Exception(MessageTexts::ClipboardTextTooLarge());
    LoadPatternText(*pasted, "The clipboard's text");
}

void OpenPattern() {
    if (const std::optional<std::string> path = Platform().OpenFileName()) LoadPatternFile(*path);
}

void SavePattern() {
    const std::optional<std::string> path = Platform().SaveFileName("pattern.rle");
    if (!path) return;
    try {
        // The format follows the path the dialog returned, not the suggested name.
        WriteFileReplacing(*path, WorldAs(PatternFormatForFileName(*path)));
    } catch (const PatternFileError& error) {
        throw Exception(MessageTexts::CannotSave(*path, error.what()));
    }
    // Reached only once the file is in place.
    Platform().FileSaved(*path);
}
