#include "core/CompressedText.h"

#include "core/Pattern.h"
#include "core/PatternError.h"

#if LIFE_HAVE_ZLIB
#include <zlib.h>
#endif

bool IsGzip(std::string_view bytes) { return bytes.starts_with("\x1F\x8B"); }

#if LIFE_HAVE_ZLIB

namespace {

class Inflater {
public:
    Inflater() {
        // 16 more window bits: a gzip wrapper, not zlib's own.
        if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) throw PatternError("The compressed pattern cannot be read");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    std::string Inflate(std::string_view bytes) {
        // One byte past the limit tells text over the limit from text that fills it.
        std::string text(MaxPatternBytes + 1, '\0');
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        stream_.next_out = reinterpret_cast<Bytef*>(text.data());
        stream_.avail_out = static_cast<uInt>(text.size());
        while (true) {
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (stream_.avail_out == 0) throw PatternError(TooLarge);
            if (result == Z_STREAM_END) {
                // gzip allows members one after another; each is inflated in turn.
                if (stream_.avail_in == 0) break;
                if (inflateReset(&stream_) != Z_OK) throw PatternError(Damaged);
            } else if (result != Z_OK) {
                throw PatternError(stream_.avail_in == 0 ? Truncated : Damaged);
            } else if (stream_.avail_in == 0) {
                throw PatternError(Truncated);
            }
        }
        text.resize(text.size() - stream_.avail_out);
        return text;
    }

private:
    static constexpr const char* TooLarge =
        "The compressed pattern is larger than 1 MiB uncompressed, far larger than any pattern that fits";
    static constexpr const char* Damaged = "The compressed pattern is damaged";
    static constexpr const char* Truncated = "The compressed pattern is cut short";
    z_stream stream_{};
};

}  // namespace

std::string UncompressedPattern(std::string_view bytes) {
    if (!IsGzip(bytes)) return std::string(bytes);
    return Inflater().Inflate(bytes);
}

#else

// The page's browser uncompresses files before they reach the program, so gzip data that reaches it
// is data the browser could not uncompress.
std::string UncompressedPattern(std::string_view bytes) {
    if (IsGzip(bytes)) throw PatternError("The compressed pattern is damaged or cut short");
    return std::string(bytes);
}

#endif
