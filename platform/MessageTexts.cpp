/*
 * Builds the user's messages from fixed wording and the pieces passed in, keeping no state. The
 * reasons for a failed read or write are whole sentences, made to be handed on to CannotLoad or
 * CannotSave, which put them on a line of their own. The command-line texts end with a line break,
 * ready to print, while the others do not.
 */
#include "platform/MessageTexts.h"

namespace MessageTexts {

std::string NotAPattern(const std::string& source, const std::string& problem) {
    return source + " is not a pattern that can be loaded.\n" + problem;
}

// CannotLoad("glider.rle", FileIsEmpty()) gives "glider.rle cannot be loaded." and, on the next
// line, "The file is empty."
std::string CannotLoad(const std::string& fileName, const std::string& reason) {
    return fileName + " cannot be loaded.\n" + reason;
}

std::string ClipboardHoldsNoText() {
    return "The clipboard holds no text to load as a pattern. Copy a pattern as text, then paste again.";
}

// The size is written out here and again in FileTooLarge, so a changed limit has to be edited in
// both.
std::string ClipboardTextTooLarge() {
    return "The clipboard's text is larger than 1 MiB, far larger than any pattern that fits.";
}

std::string IsAFolder() { return "It is a folder, not a file. Choose a pattern file in it."; }

// The full stop is added here, so the system's reason must come without one, or the sentence ends
// in two. CannotWrite and CannotReplace work the same way.
std::string CannotRead(const std::string& systemReason) { return "The file cannot be read: " + systemReason + "."; }

std::string FileTooLarge() { return "The file is larger than 1 MiB, far larger than any pattern that fits."; }

std::string FileIsEmpty() { return "The file is empty."; }

std::string BinaryData(int line) {
    return "Line " + std::to_string(line) + ": the file holds binary data, not pattern text.";
}

std::string CannotWrite(const std::string& systemReason) { return "The file cannot be written: " + systemReason + "."; }

std::string CannotReplace(const std::string& systemReason) {
    return "The file cannot be replaced: " + systemReason + ".";
}

// The reason becomes the middle one of three lines and gets no punctuation here, so it must
// already be a finished sentence.
std::string CannotSave(const std::string& path, const std::string& reason) {
    return "The world cannot be saved as " + path + ".\n" + reason + "\nChoose another folder or name.";
}

std::string ClipboardInUse() { return "The clipboard is in use by another program. Try again."; }

std::string ClipboardOutOfMemory() {
    return "There is not enough memory to put the world on the clipboard. Close other programs and try again.";
}

std::string ClipboardNotWritten() { return "The world cannot be put on the clipboard. Try again."; }

std::string Usage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... [FILE]\n"
           "Watch Conway's Game of Life on a 100 x 100 world that wraps at its edges, starting with the\n"
           "pattern in FILE (RLE, plain text .cells, Life 1.05 or 1.06, or any of them gzip-compressed).\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "      --         end the options; what follows is the FILE, even if it starts with '-'\n";
}

std::string Version(const std::string& title, const std::string& version) { return title + " " + version + "\n"; }

std::string UnknownOption(const std::string& program, const std::string& option) {
    return program + ": unknown option '" + option + "'. Run '" + program + " --help' for the options.\n";
}

std::string SecondFile(const std::string& program, const std::string& file) {
    return program + ": one pattern file at most; '" + file + "' is a second one. Give one file.\n";
}

}  // namespace MessageTexts
