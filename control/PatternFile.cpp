/*
 * Reads pattern files into checked text and replaces files with new text, turning file system, C
 * stdio and decompression failures into PatternFileError. Reading goes from the cheap refusals to
 * the costly ones: folder, reported size, bytes read, expansion, then a scan for control bytes.
 * Writing fills a second file and renames it over the target.
 */
#include "control/PatternFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "control/PatternFileError.h"
#include "core/CompressedText.h"
#include "core/Pattern.h"
#include "core/PatternError.h"
#include "platform/MessageTexts.h"

namespace fs = std::filesystem;

namespace {

// The char8_t string tells the library the bytes are UTF-8; from plain char, Windows would decode
// them in the system's code page.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Call it before anything else that may set errno, or the message names the wrong failure.
std::string LastError() { return std::generic_category().message(errno); }

// C stdio rather than file streams: the streams bring the whole of the locale machinery, which is
// most of the page's WebAssembly.
struct FileCloser {
    // unique_ptr skips the deleter for null, so a failed Open needs no closing.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const fs::path& path, bool writing) {
#ifdef _WIN32
    // Binary mode keeps Windows from translating line ends, which would damage gzip data and alter
    // byte counts.
    return File(_wfopen(path.c_str(), writing ? L"wb" : L"rb"));
#else
    return File(std::fopen(path.c_str(), writing ? "wb" : "rb"));
#endif
}

// Control characters other than the blanks do not occur in pattern text.
bool IsBinaryByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f; }

void CheckText(std::string_view text) {
    int line = 1;
    for (const char c : text) {
        if (IsBinaryByte(static_cast<unsigned char>(c))) throw PatternFileError(MessageTexts::BinaryData(line));
        if (c == '\n') ++line;
    }
}

}  // namespace

std::string FileNameOf(const std::string& path) { return Utf8(PathOf(path).filename()); }

std::string ReadPatternFile(const std::string& path) {
    const fs::path file = PathOf(path);
    std::error_code error;
    // An error here is passed over: a missing path gives false, and file_size then reports why.
    if (fs::is_directory(file, error)) throw PatternFileError(MessageTexts::IsAFolder());
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw PatternFileError(MessageTexts::CannotRead(error.message()));
    if (size > MaxPatternBytes) throw PatternFileError(MessageTexts::FileTooLarge());
    const File in = Open(file, false);
    if (!in) throw PatternFileError(MessageTexts::CannotRead(LastError()));
    // The file may have grown since its size was asked; no more than the limit and a byte is read.
    std::string text(MaxPatternBytes + 1, '\0');
    // The spare byte exposes growth: a file at the limit fills all but one byte and passes, a
    // longer one fills the buffer and is refused below.
    const std::size_t read = std::fread(text.data(), 1, text.size(), in.get());
    if (std::ferror(in.get())) throw PatternFileError(MessageTexts::CannotRead(LastError()));
    text.resize(read);
    if (text.size() > MaxPatternBytes) throw PatternFileError(MessageTexts::FileTooLarge());
    if (text.empty()) throw PatternFileError(MessageTexts::FileIsEmpty());
    if (IsGzip(text)) {
        try {
            text = UncompressedPattern(text);
        } catch (const PatternError& error) {
            throw PatternFileError(error.what());
        }
        if (text.empty()) throw PatternFileError(MessageTexts::FileIsEmpty());
    }
    // This must follow the expansion, since compressed data itself contains control bytes.
    CheckText(text);
    return text;
}

void WriteFileReplacing(const std::string& path, std::string_view text) {
    const fs::path target = PathOf(path);
    fs::path temporary = target;
    // The suffix follows the whole name, so "a.rle" is written as "a.rle.saving" in the same
    // folder, where a rename need not cross volumes.
    temporary += ".saving";
    {
        File out = Open(temporary, true);
        if (!out) throw PatternFileError(MessageTexts::CannotWrite(LastError()));
        const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
        // Closing flushes what is buffered, which can fail too.
        const bool closed = std::fclose(out.release()) == 0;
        if (!written || !closed) {
            // The reason is kept before the removal, which may overwrite errno.
            const std::string reason = LastError();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw PatternFileError(MessageTexts::CannotWrite(reason));
        }
    }
    std::error_code error;
    // The target is first touched here, after the new file has been closed in full.
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw PatternFileError(MessageTexts::CannotReplace(error.message()));
    }
}
