#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/win32/BoxText.h"

namespace {

// A message and the box text it gives for a widest line, in a font whose characters are all one
// pixel wide.
struct BoxTextCase {
    const char* name;
    std::string message;
    int widest;
    std::wstring shown;
};

void PrintTo(const BoxTextCase& c, std::ostream* out) { *out << c.name; }

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, BreaksOnlyBetweenWordsIntoEvenLinesWithinTheWidth) {
    const TextWidth onePixelEach = [](const std::wstring& line) { return static_cast<int>(line.size()); };
    EXPECT_EQ(BoxText(GetParam().message, onePixelEach, GetParam().widest), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BoxTextTest,
    ::testing::Values(BoxTextCase{"LinesWithinTheWidthStayWhole", "glider.rle cannot be loaded.\nThe file is empty.",
                                  40, L"glider.rle cannot be loaded.\nThe file is empty."},
                      BoxTextCase{"ALineOfExactlyTheWidth", "abc def", 7, L"abc def"},
                      // Broken at the last space within the width it would leave "loaded." alone on its line.
                      BoxTextCase{"ALongLineInTwoEvenHalvesNotWithAWordLeftOver",
                                  "glider-small-torus.rle is not a pattern that can be loaded.", 52,
                                  L"glider-small-torus.rle is not a\npattern that can be loaded."},
                      BoxTextCase{"ALongerLineInThree", "one two three four five six seven eight nine", 16,
                                  L"one two three\nfour five six\nseven eight nine"},
                      BoxTextCase{"AWordWiderThanTheWidthStaysWhole", "a verylongpathname/x.rle b", 6,
                                  L"a\nverylongpathname/x.rle\nb"},
                      BoxTextCase{"EmptyLinesAndUnicodeKept", "\nGröße\n\nzu groß", 80,
                                  L"\nGr\u00f6\u00dfe\n\nzu gro\u00df"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
