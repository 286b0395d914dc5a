/*
 * Checks ReadPattern against two tables of texts in the RLE, Life 1.05, Life 1.06 and plain text
 * formats. Texts in the first table must read into an exact Pattern: box size, ordered list of
 * live cells and optional corner. Those in the second must throw a PatternError whose message
 * matches word for word. Both tables run through parameterized tests, so a new input needs only a
 * new row. A separate test at the end checks the line number that the error carries beside its
 * message.
 */
#include "core/PatternError.h"
#include "core/PatternReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// The Gosper glider gun, one string per row.
const std::vector<std::string> GunRows = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................",
};

// Turns drawn rows into live cells by scanning from top to bottom and, within a row, from left to
// right. The tests compare cell lists with ==, so this order has to match the order in which
// ReadPattern lists cells. Any character other than 'O' counts as dead, and an empty row adds
// nothing.
std::vector<PatternCell> CellsOfRows(const std::vector<std::string>& rows) {
    std::vector<PatternCell> cells;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            // The row index is y and the position in the row is x, so the subscripts are swapped
            // against the cell's fields. The first 'O' of GunRows stands at position 24 of row 0
            // and becomes {24, 0}.
            if (rows[y][x] == 'O') cells.push_back({x, y});
        }
    }
    return cells;
}

// Ends every row with a newline, the last one too, so the result can be put after a comment line
// and still be made of whole lines.
std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// The cells in row order, as "bo$2bo$3o!" gives them: one dead cell and a live one at x = 1, then
// two dead and a live one at x = 2 in row 1, then x = 0 to 2 in row 2. Many cases share this list,
// so a change of its order would break all of them at once.
const std::vector<PatternCell> Glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// One text and the Pattern it must give. The name becomes the last part of the test's name, so it
// has to be unique within the table and may hold only letters, digits and underscores, as
// googletest demands.
struct ReadCase {
    const char* name;
    std::string text;
    int width;
    int height;
    // Places are counted from the box's top-left corner, in row order, with each cell listed once
    // even if the text names it twice.
    std::vector<PatternCell> cells;
    // A case that leaves this out expects the reader to give no corner. That holds for the Life
    // 1.05 cases too: their #P lines place blocks relative to each other and don't set a corner.
    std::optional<PatternCell> corner;
};

// Googletest finds this overload through the argument's type and calls it when it reports a
// parameter. Without it, the report would be a dump of the struct's bytes.
void PrintTo(const ReadCase& read, std::ostream* out) { *out << read.name; }

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

// Runs once for each row of the table. The checks are EXPECT rather than ASSERT, so one run
// reports every field that differs. An exception from ReadPattern also fails the test.
TEST_P(ReadTest, GivesTheBoxCellsAndCorner) {
    const ReadCase& expected = GetParam();
    const Pattern pattern = ReadPattern(expected.text);
    EXPECT_EQ(pattern.width, expected.width);
    EXPECT_EQ(pattern.height, expected.height);
    // Both order and duplicates matter here. The Life 1.06 case with places (1, 1), (-2, -3), (1,
    // 1) and (-3, -3) has its smallest x and y at -3; taking that off and sorting leaves (0, 0),
    // (1, 0) and (4, 4), with the repeated cell kept once.
    EXPECT_EQ(pattern.cells, expected.cells);
    // Corners are expected already wrapped into 0 to 99: -1 becomes 99, -102 becomes 98, 250
    // becomes 50 and 100 becomes 0.
    EXPECT_EQ(pattern.corner, expected.corner);
}

// A count before '$' moves down that many rows: "o3$bo!" sets (0, 0), goes from row 0 to row 3,
// skips one cell and sets (1, 3). Without a header the box still starts at the first row and
// column, so "$3b2o!" is 5 x 2 although its live cells cover only 2 x 1. In the overlapping Life
// 1.05 case the blocks start at x = 2, -1 and 4; the leftmost live cell at -1 becomes 0, so the
// cell at (2, 0) is expected at (3, 0), and the cell (4, 0), set by two blocks, appears once.
INSTANTIATE_TEST_SUITE_P(
    Valid, ReadTest,
    ::testing::Values(
        ReadCase{"RleGlider", "x = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleWithCommentsAndRule",
                 "#N Glider\n#O someone\n#C a comment\n#c another\nx = 3, y = 3, rule = B3/S23\n"
                 "bo$2bo$3o!\n",
                 3, 3, Glider},
        ReadCase{"RleLowerCaseRule", "x=3,y=3,rule=b3/s23\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleOldRuleNotation", "#r 23/3\nx = 3, y = 3, rule = 23/3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleBlanksBetweenTokens", "  x = 3 , y = 3\n\n b o $\n2 b\to\t$\n3o\n !", 3, 3, Glider},
        ReadCase{"RleCrlf", "#N Glider\r\nx = 3, y = 3\r\nbo$2bo$\r\n3o!\r\n", 3, 3, Glider},
        ReadCase{"RleByteOrderMark", "\xEF\xBB\xBFx = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleRowRunsAndTextAfterTheEnd", "x = 2, y = 4\no3$bo!ignored 9z", 2, 4, {{0, 0}, {1, 3}}},
        ReadCase{"RleCorner", "#P 10 20\nx = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider, PatternCell{10, 20}},
        ReadCase{"RleNegativeCornerWraps", "#R -1 -102\nx = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider, PatternCell{99, 98}},
        ReadCase{"RleLargeCornerWraps", "#P 250 100\nx = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider, PatternCell{50, 0}},
        ReadCase{"RleEmpty", "x = 0, y = 0, rule = B3/S23\n!\n", 0, 0, {}},
        ReadCase{"RleWholeWorldRow", "x = 100, y = 1\n100o!", 100, 1, CellsOfRows({std::string(100, 'O')})},
        ReadCase{"RleGosperGun",
                 "#N Gosper glider gun\nx = 36, y = 9, rule = B3/S23\n"
                 "24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4b\n"
                 "obo$10bo5bo7bo$11bo3bo$12b2o!\n",
                 36, 9, CellsOfRows(GunRows)},
        ReadCase{"RleTorusOfThisWorld", "x = 3, y = 3, rule = B3/S23:T100,100\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleBirthAfterSurvival", "x = 3, y = 3, rule = S23/B3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleLowerCaseTorus", "x = 3, y = 3, rule = s23/b3:t100,100 \nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleRuleLineWithTorus", "#r B3/S23:T100,100\nx = 3, y = 3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleRuleBeforeSize", "x = 3, rule = B3/S23, y = 3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleTorusBeforeSize", "x = 3, rule = B3/S23:T100,100, y = 3\nbo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleHeaderless", "bo$2bo$3o!", 3, 3, Glider},
        ReadCase{"RleHeaderlessAfterComments", "#N Glider\n#C posted\n bo$2bo$\n3o!\n", 3, 3, Glider},
        ReadCase{"RleHeaderlessWithCorner", "#P 10 20\nbo$2bo$3o!", 3, 3, Glider, PatternCell{10, 20}},
        ReadCase{"RleHeaderlessStartingWithACount", "2o$2o!", 2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        ReadCase{"RleHeaderlessStartingWithARowEnd", "$3b2o!", 5, 2, {{3, 1}, {4, 1}}},
        ReadCase{"RleHeaderlessDeadOnly", "3b2$!", 0, 0, {}},
        ReadCase{"RleHeaderlessWholeWorld", "100o99$100o!", 100, 100,
                 [] {
                     // Builds the 200 expected cells in place: "100o" fills row 0, "99$" moves on
                     // to row 99, and the second "100o" fills that row. This is the largest box
                     // that still fits, 100 x 100.
                     std::vector<PatternCell> cells;
                     // The row loop has to be the outer one, because the reader lists all of row 0
                     // before row 99.
                     for (int y : {0, 99})
                         for (int x = 0; x < 100; ++x) cells.push_back({x, y});
                     return cells;
                 }()},
        ReadCase{"Life105Glider", "#Life 1.05\n#D The glider\n#N\n#P -1 -1\n.*.\n..*\n***\n", 3, 3, Glider},
        ReadCase{"Life105BlocksOverlappingWithRuleAndCrlf",
                 "#Life 1.05\r\n#R 23/3\r\n#P 2 0\r\n*.*\r\n#P -1 2\r\n...*\r\n\r\n*\r\n#P 4 0\r\n*\r\n",
                 6,
                 5,
                 {{3, 0}, {5, 0}, {3, 2}, {0, 4}}},
        ReadCase{"Life105LowerCaseHeaderWithoutPlace", "#life 1.05\n**\n", 2, 1, {{0, 0}, {1, 0}}},
        ReadCase{"Life105EmptyBlock", "#Life 1.05\n#P 0 0\n...\n", 0, 0, {}},
        ReadCase{"Life106Glider", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", 3, 3, Glider},
        ReadCase{"Life106AnyOrderTwiceCommentsAndCrlf",
                 "#Life 1.06\r\n# a comment\r\n1 1\r\n\t-2  -3\r\n1 1\r\n\r\n-3 -3\r\n",
                 5,
                 5,
                 {{0, 0}, {1, 0}, {4, 4}}},
        ReadCase{"Life106FarFromTheOrigin", "#Life 1.06\n-500000000 7\n-499999901 106\n", 100, 100, {{0, 0}, {99, 99}}},
        ReadCase{"PlainGlider", "!Name: Glider\n!\n.O.\n..O\nOOO\n", 3, 3, Glider},
        ReadCase{"PlainStarsAndShortRows", ".*\n..*\n***", 3, 3, Glider},
        ReadCase{"PlainCrlfEmptyRowAndTrailingBlanks", "O\r\n\r\n..O  \r\n\r\n\r\n", 3, 3, {{0, 0}, {2, 2}}},
        ReadCase{"PlainCommentsOnly", "!Name: nothing\n", 0, 0, {}},
        ReadCase{"PlainGosperGun", "!Name: Gosper glider gun\n" + Joined(GunRows), 36, 9, CellsOfRows(GunRows)}),
    [](const auto& info) { return std::string(info.param.name); });

// One text that must be refused and the whole message expected for it. The name follows the same
// rules as in ReadCase.
struct ErrorCase {
    const char* name;
    // A std::string, so that a text can hold NUL bytes. Such cases pass the length themselves,
    // since building from the literal alone would stop at the first NUL: "x = 1, y = 1\no\0!" is
    // 12 + 1 + 3 = 16 bytes. Whoever edits one of these literals must count its length again.
    std::string text;
    const char* message;
};

// Keeps failure reports short: some of the texts hold NUL bytes, and one is longer than
// MaxPatternBytes.
void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.name; }

class ReadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Only a PatternError is caught, so an exception of another type leaves the test body and is
// reported by googletest as a failure.
TEST_P(ReadErrorTest, ThrowsTheMessage) {
    try {
        ReadPattern(GetParam().text);
        // Reached only if ReadPattern returns normally. Without this line, a text that is wrongly
        // accepted would pass the test unnoticed.
        FAIL() << "read without an error";
    } catch (const PatternError& error) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses. A C
        // string is enough even for texts with NUL bytes, because the expected messages show such
        // a byte as 0x00 or '?'.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

const std::string TallLife105 = [] {
    std::string rows;
    for (int k = 0; k < 101; ++k) rows += "*\n";
    return rows;
}();

const std::string TallPlain = [] {
    std::string rows;
    for (int k = 0; k < 101; ++k) rows += ".O\n";
    return rows;
}();

// Size limits are tested just past the edge. "50o51o" makes 101 cells in a row, "o100$" followed
// by a cell reaches the 101st row, and Life 1.06 places from -50 to 50 span 101 rows because zero
// counts too. The oversized text is a valid pattern followed by MaxPatternBytes blanks, so nothing
// but its length can be refused. In the binary case the literal is split after "\x7f", because 'E'
// is a hex digit and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Invalid, ReadErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", "The pattern is empty."}, ErrorCase{"OnlyBlanks", " \r\n\t\n", "The pattern is empty."},
        ErrorCase{"OverOneMebibyte", "x = 1, y = 1\no!" + std::string(MaxPatternBytes, ' '),
                  "The pattern is larger than 1 MiB."},
        ErrorCase{"BinaryJunk",
                  std::string("\x7f"
                              "ELF\0\0",
                              6),
                  "Line 1: unexpected byte 0x7F: neither an RLE header, nor runs of 'b', 'o' and '$', nor a row of '.' "
                  "and 'O'."},
        ErrorCase{"UnknownFormat", "\n\nHello",
                  "Line 3: unexpected character 'H': neither an RLE header, nor runs of 'b', 'o' and '$', nor a row of "
                  "'.' and 'O'."},
        ErrorCase{"RleNulByte", std::string("x = 1, y = 1\no\0!", 16), "Line 2: unexpected byte 0x00."},
        ErrorCase{"RleUnexpectedCharacterAfterCrlf", "x = 1, y = 1\r\n\r\nz!", "Line 3: unexpected character 'z'."},
        ErrorCase{"RleMultiStateLetter", "x = 2, y = 1, rule = B3/S23\nAB!",
                  "Line 2: cell state 'A' needs a multi-state rule."},
        ErrorCase{"RleMultiStateDot", "x = 2, y = 1\n.A!", "Line 2: cell state '.' needs a multi-state rule."},
        ErrorCase{"RleUnsupportedRule", "x = 3, y = 1, rule = B36/S23\n3o!",
                  "Line 1: unsupported rule 'B36/S23': only B3/S23 is simulated."},
        ErrorCase{"RleUnsupportedRuleLine", "#N Highlife\n#r 23/36\nx = 3, y = 1\n3o!",
                  "Line 2: unsupported rule '23/36': only B3/S23 is simulated."},
        ErrorCase{"RleLongRuleIsShortened", "x = 1, y = 1, rule = B3/S23/" + std::string(40, '9') + "\no!",
                  "Line 1: unsupported rule 'B3/S23/99999999999999999999999...': only B3/S23 is simulated."},
        ErrorCase{"RleRuleWithJunk", std::string("x = 1, y = 1, rule = B3\0S23\no!", 30),
                  "Line 1: unsupported rule 'B3?S23': only B3/S23 is simulated."},
        ErrorCase{"RleEmptyRule", "x = 3, y = 1, rule =\n3o!",
                  "Line 1: unsupported rule '': only B3/S23 is simulated."},
        ErrorCase{"RleHeaderTooWide", "x = 101, y = 1\n101o!",
                  "Line 1: the pattern is 101 x 1 cells; the world is 100 x 100."},
        ErrorCase{"RleHeaderTooTall", "#C tall\nx = 1, y = 200\no!",
                  "Line 2: the pattern is 1 x 200 cells; the world is 100 x 100."},
        ErrorCase{"RleHeaderNumberOverflows", "x = 99999999999999999999, y = 1\no!",
                  "Line 1: the header's x is too large."},
        ErrorCase{"RleHeaderNegative", "x = -3, y = 1\no!", "Line 1: expected a cell count after x =."},
        ErrorCase{"RleHeaderWithoutY", "x = 3\n3o!", "Line 1: the header needs both x and y."},
        ErrorCase{"RleHeaderUnknownItem", "x = 3, y = 1, z = 2\n3o!", "Line 1: unknown header item 'z'."},
        ErrorCase{"RleHeaderWithoutEquals", "x = 3, y 1\n3o!",
                  "Line 1: expected 'name = value' in the header, found 'y 1'."},
        ErrorCase{"RleNoHeader", "#N Just a name\n#C and a comment\n",
                  "The pattern has no header line 'x = ..., y = ...' and no cells."},
        ErrorCase{"RleJunkBeforeHeader", "#N Glider\nglider\nx = 3, y = 3\nbo$2bo$3o!",
                  "Line 2: expected the header 'x = ..., y = ...' or runs of 'b', 'o' and '$'."},
        ErrorCase{"RleSmallerTorus", "x = 3, y = 3, rule = B3/S23:T50,50\nbo$2bo$3o!",
                  "Line 1: the rule 'B3/S23:T50,50' is made for a 50 x 50 torus; this world is 100 x 100."},
        ErrorCase{"RleTorusOfOtherShape", "#r b3/s23:t100,60\nx = 3, y = 3\nbo$2bo$3o!",
                  "Line 1: the rule 'b3/s23:t100,60' is made for a 100 x 60 torus; this world is 100 x 100."},
        ErrorCase{"RleSquareTorusOfOneSize", "x = 1, y = 1, rule = B3/S23:T200\no!",
                  "Line 1: the rule 'B3/S23:T200' is made for a 200 x 200 torus; this world is 100 x 100."},
        ErrorCase{"RlePlaneWithEdges", "x = 1, y = 1, rule = B3/S23:P100,100\no!",
                  "Line 1: the rule 'B3/S23:P100,100' is made for a 100 x 100 plane with edges; this world is a "
                  "100 x 100 torus."},
        ErrorCase{"RleSphere", "x = 1, y = 1, rule = B3/S23:S100\no!",
                  "Line 1: the rule 'B3/S23:S100' is made for a 100 x 100 sphere; this world is a 100 x 100 torus."},
        ErrorCase{"RleKleinBottleWithATwist", "x = 1, y = 1, rule = B3/S23:K100*,100\no!",
                  "Line 1: the rule 'B3/S23:K100*,100' is made for a twisted or shifted Klein bottle; this world is "
                  "a 100 x 100 torus."},
        ErrorCase{"RleShiftedTorus", "x = 1, y = 1, rule = B3/S23:T100+1,100\no!",
                  "Line 1: the rule 'B3/S23:T100+1,100' is made for a twisted or shifted torus; this world is a 100 "
                  "x 100 torus."},
        ErrorCase{"RleUnboundedStrip", "x = 1, y = 1, rule = B3/S23:T100,0\no!",
                  "Line 1: the rule 'B3/S23:T100,0' is made for an unbounded world; this world is a 100 x 100 "
                  "torus."},
        ErrorCase{"RleUnknownShape", "x = 1, y = 1, rule = B3/S23:Q\no!",
                  "Line 1: the rule 'B3/S23:Q' is made for a world of unknown shape; this world is a 100 x 100 "
                  "torus."},
        ErrorCase{"RleOtherRuleOnThisTorusQuotedWhole", "x = 1, y = 1, rule = B36/S23:T100,100\no!",
                  "Line 1: unsupported rule 'B36/S23:T100,100': only B3/S23 is simulated."},
        ErrorCase{"RleHeaderlessTooWide", "#C wide\n50o51o!",
                  "Line 2: the pattern is more than 100 cells wide; the world is 100 x 100."},
        ErrorCase{"RleHeaderlessTooTall", "o100$\no!",
                  "Line 2: the pattern is more than 100 rows tall; the world is 100 x 100."},
        ErrorCase{"RleHeaderlessWithoutEnd", "bo$2bo$3o\n", "The pattern ends without '!'."},
        ErrorCase{"RleHeaderlessOtherLetter", "bo$2bz!", "Line 1: unexpected character 'z'."},
        ErrorCase{"Life105UnexpectedCharacter", "#Life 1.05\n#P 0 0\n.*\n.O\n",
                  "Line 4: unexpected character 'O' in a row of '.' and '*'."},
        ErrorCase{"Life105PlaceWithOneNumber", "#Life 1.05\n#P 3\n*\n", "Line 2: expected two whole numbers after #P."},
        ErrorCase{"Life105PlaceTooLarge", "#Life 1.05\n#P 0 -9999999999\n*\n", "Line 2: a block's place is too large."},
        ErrorCase{"Life105OtherRule", "#Life 1.05\n#R 23/36\n*\n",
                  "Line 2: unsupported rule '23/36': only B3/S23 is simulated."},
        ErrorCase{"Life105BlocksTooFarApart", "#Life 1.05\n#P 0 0\n*\n#P 100 0\n*\n",
                  "Line 5: the pattern is more than 100 cells wide; the world is 100 x 100."},
        ErrorCase{"Life105TooTall", "#Life 1.05\n" + TallLife105,
                  "Line 102: the pattern is more than 100 rows tall; the world is 100 x 100."},
        ErrorCase{"Life106NotANumber", "#Life 1.06\n0 0\n1 x\n",
                  "Line 3: expected a cell's place as two whole numbers, found '1 x'."},
        ErrorCase{"Life106OneNumber", "#Life 1.06\n7\n",
                  "Line 2: expected a cell's place as two whole numbers, found '7'."},
        ErrorCase{"Life106PlaceTooLarge", "#Life 1.06\n0 12345678901\n", "Line 2: a cell's place is too large."},
        ErrorCase{"Life106TooTall", "#Life 1.06\n5 -50\n5 50\n",
                  "Line 3: the pattern is more than 100 rows tall; the world is 100 x 100."},
        ErrorCase{"Life106TooWideAcrossZero", "#Life 1.06\n-60 0\n40 0\n",
                  "Line 3: the pattern is more than 100 cells wide; the world is 100 x 100."},
        ErrorCase{"RleWiderThanHeader", "x = 2, y = 1\n3o!", "Line 2: live cells beyond the header's x = 2."},
        ErrorCase{"RleTallerThanHeader", "x = 1, y = 2\no$\no$o!", "Line 3: live cells below the header's y = 2."},
        ErrorCase{"RleRunCountOverflows", "x = 1, y = 1\n99999999999999999999999o!",
                  "Line 2: a run count is too large."},
        ErrorCase{"RleRunCountZero", "x = 1, y = 1\n0o!", "Line 2: a run count of 0."},
        ErrorCase{"RleRunCountWithoutTag", "x = 2, y = 1\n2!", "Line 2: unexpected character '!'."},
        ErrorCase{"RleWithoutEnd", "x = 3, y = 3\nbo$2bo$3o\n", "The pattern ends without '!'."},
        ErrorCase{"RleEndsAfterRunCount", "x = 3, y = 1\n3", "The pattern ends without '!'."},
        ErrorCase{"RleCornerWithOneNumber", "#P 4\nx = 1, y = 1\no!", "Line 1: expected two whole numbers after #P."},
        ErrorCase{"RleCornerNotNumbers", "#R a b\nx = 1, y = 1\no!", "Line 1: expected two whole numbers after #R."},
        ErrorCase{"RleCornerOverflows", "#P 1 123456789012\nx = 1, y = 1\no!", "Line 1: the corner is too large."},
        ErrorCase{"PlainUnexpectedCharacter", "!Name: x\n.O\n.X.\n",
                  "Line 3: unexpected character 'X' in a row of cells."},
        ErrorCase{"PlainCommentAfterRows", ".O\n!late\n", "Line 2: unexpected character '!' in a row of cells."},
        ErrorCase{"PlainNulByte", std::string(".O\n.\0O\n", 7), "Line 2: unexpected byte 0x00 in a row of cells."},
        ErrorCase{"PlainTooWide", "!wide\n" + std::string(101, '.') + "\n",
                  "Line 2: the row is more than 100 cells wide; the world is 100 x 100."},
        ErrorCase{"PlainTooTall", TallPlain,
                  "Line 101: the pattern is more than 100 rows tall; the world is 100 x 100."}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks line() directly, as the table compares only messages. Callers can rely on 0 meaning that
// the problem belongs to no single line.
TEST(PatternErrorTest, KeepsTheLineOfTheProblemOrNone) {
    try {
        ReadPattern("#N\n\nx = 1, y = 1\n\n o\n\n  z!");
        FAIL() << "read without an error";
    } catch (const PatternError& error) {
        EXPECT_EQ(error.line(), 7);
    }
    try {
        // The closing '!' is absent, which shows only at the end of the text, so there is no line
        // to name. The message for this has no "Line n:" in front either.
        ReadPattern("x = 1, y = 1\no");
        FAIL() << "read without an error";
    } catch (const PatternError& error) {
        EXPECT_EQ(error.line(), 0);
    }
}
}  // namespace
