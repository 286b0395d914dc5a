#pragma once

#include <string>

// Every text the program shows or prints for the user, in one style: whole sentences, each with
// its full stop, and what to do next where there is something to do. The three backends and the
// program share them.
namespace MessageTexts {

// Pattern loads: the source ("glider.rle", "The clipboard's text") and the reader's sentence.
std::string NotAPattern(const std::string& source, const std::string& problem);
std::string CannotLoad(const std::string& fileName, const std::string& reason);
std::string ClipboardHoldsNoText();
std::string ClipboardTextTooLarge();

// Pattern files: the reasons a file cannot be read or written.
std::string IsAFolder();
std::string CannotRead(const std::string& systemReason);
std::string FileTooLarge();
std::string FileIsEmpty();
std::string BinaryData(int line);
std::string CannotWrite(const std::string& systemReason);
std::string CannotReplace(const std::string& systemReason);
// A save that failed names the whole path, so that a folder that is not there shows.
std::string CannotSave(const std::string& path, const std::string& reason);

// The clipboard of the platform.
std::string ClipboardInUse();
std::string ClipboardOutOfMemory();
std::string ClipboardNotWritten();

// The command line.
std::string Usage(const std::string& program);
std::string Version(const std::string& title, const std::string& version);
std::string UnknownOption(const std::string& program, const std::string& option);
std::string SecondFile(const std::string& program, const std::string& file);

}  // namespace MessageTexts
