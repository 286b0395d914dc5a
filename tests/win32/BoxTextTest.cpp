#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/win32/BoxText.h"

namespace {

// A message and the box text it gives, with '_' standing for the no-break space.
struct BoxTextCase {
    const char* name;
    std::string message;
    std::size_t width;
    std::wstring shown;
};

void PrintTo(const BoxTextCase& c, std::ostream* out) { *out << c.name; }

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, BreaksOnlyBetweenWordsWhereTheTextOrTheWidthSays) {
    std::wstring expected = GetParam().shown;
    for (wchar_t& c : expected)
        if (c == L'_') c = BoxSpace;
    EXPECT_EQ(BoxText(GetParam().message, GetParam().width), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BoxTextTest,
    ::testing::Values(BoxTextCase{"ShortLinesStayWhole", "glider.rle cannot be loaded.\nThe file is empty.", 80,
                                  L"glider.rle_cannot_be_loaded.\nThe_file_is_empty."},
                      BoxTextCase{"ALongLineBreaksAtItsLastSpaceBeforeTheWidth", "one two three four", 9,
                                  L"one_two\nthree\nfour"},
                      BoxTextCase{"AWordLongerThanTheWidthStaysWhole", "a verylongpathname/x.rle b", 6,
                                  L"a\nverylongpathname/x.rle\nb"},
                      BoxTextCase{"ALineOfExactlyTheWidth", "abc def", 7, L"abc_def"},
                      BoxTextCase{"EmptyLinesAndUnicode", "Größe\n\nzu groß", 80, L"Gr\u00f6\u00dfe\n\nzu_gro\u00df"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
