/*
 * Checks that gzip data is recognised by its bytes and unpacked to the exact text, and that other
 * text passes through untouched. Builds for Emscripten only check that gzip data is refused; other
 * builds run fixture files through IsGzip and UncompressedPattern and compare the result with the
 * plain fixture or the error text. Bytes made in the test cover damage, trailing data and joined
 * members.
 */
#include "core/CompressedText.h"
#include "core/PatternError.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

TEST(CompressedTextTest, TextThatIsNotGzipPassesUnchanged) {
    // Near misses of the two bytes that start gzip data, 1F 8B: the first alone, both after
    // another character, and no bytes at all.
    for (const std::string text : {"bo$2bo$3o!", "\x1F", "x\x1F\x8B", ""}) {
        EXPECT_FALSE(IsGzip(text)) << text;
        EXPECT_EQ(UncompressedPattern(text), text);
    }
}

#ifdef __EMSCRIPTEN__

// The page uncompresses files in the browser before the program sees them; what reaches the
// program compressed is what the browser could not uncompress.
TEST(CompressedTextTest, ABuildWithoutZlibRefusesGzipAsDamaged) {
    try {
        // The length is given because the last byte is zero; without it the string would end after
        // three bytes.
        UncompressedPattern(std::string("\x1F\x8B\x08\x00", 4));
        FAIL() << "gzip data passed";
    } catch (const PatternError& error) {
        EXPECT_STREQ(error.what(), "The compressed pattern is damaged or cut short.");
    }
}

#else

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(LIFE_PATTERN_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CompressedCase {
    const char* name;
    const char* compressed;  // a fixture file
    // A null pointer here chooses the refusal branch of the test, and message is then compared;
    // otherwise message stays null and is not read.
    const char* plain;       // the fixture it holds, or nothing when it must be refused
    const char* message;     // the error when refused
};

void PrintTo(const CompressedCase& c, std::ostream* out) { *out << c.name; }

class CompressedFixtureTest : public ::testing::TestWithParam<CompressedCase> {};

TEST_P(CompressedFixtureTest, UncompressesToItsTextOrIsRefused) {
    const CompressedCase& c = GetParam();
    const std::string bytes = Fixture(c.compressed);
    // Recognition goes by content: one of the fixtures is compressed under a .txt name.
    ASSERT_TRUE(IsGzip(bytes));
    if (c.plain != nullptr) {
        const std::string text = UncompressedPattern(bytes);
        EXPECT_EQ(text, Fixture(c.plain));
        EXPECT_EQ(PatternWorld(ReadPattern(text)), PatternWorld(ReadPattern(Fixture(c.plain))));
        return;
    }
    try {
        UncompressedPattern(bytes);
        // Reached only when nothing was thrown. FAIL records the failure and returns, so it does
        // not end up in the catch below.
        FAIL() << "uncompressed";
    } catch (const PatternError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The bomb and the cut file must give different messages, so a size limit is not mistaken for
// missing data.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CompressedFixtureTest,
    ::testing::Values(CompressedCase{"Rle", "glider.rle.gz", "glider.rle"},
                      CompressedCase{"PlainText", "glider.cells.gz", "glider.cells"},
                      CompressedCase{"Life105", "glider-105.lif.gz", "glider-105.lif"},
                      CompressedCase{"UnderANameThatDoesNotSaySo", "glider-compressed.txt", "glider-106.lif"},
                      CompressedCase{"BombOfSixteenMebibytes", "bomb.rle.gz", nullptr,
                                     "The compressed pattern is larger than 1 MiB uncompressed, far larger than any "
                                     "pattern that fits."},
                      CompressedCase{"CutShort", "glider-cut.rle.gz", nullptr, "The compressed pattern is cut short."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompressedTextTest, DamagedDataAndTwoMembersOneAfterAnother) {
    const std::string good = Fixture("glider.rle.gz");
    std::string damaged = good;
    // XOR with a value other than zero is sure to change the byte, and the middle lies away from
    // the header at the start. Only the error's type is checked for this one.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);
    EXPECT_THROW(UncompressedPattern(damaged), PatternError);
    try {
        // The data before the junk is complete, and the junk does not begin like another gzip
        // member, so it must be refused as damage and not dropped in silence.
        UncompressedPattern(good + "trailing junk");
        FAIL() << "junk after the data passed";
    } catch (const PatternError& error) {
        EXPECT_STREQ(error.what(), "The compressed pattern is damaged.");
    }
    // gzip's own tools write one member after another when files are joined.
    EXPECT_EQ(UncompressedPattern(Fixture("glider.cells.gz") + Fixture("glider.cells.gz")),
              Fixture("glider.cells") + Fixture("glider.cells"));
}

#endif

}  // namespace
