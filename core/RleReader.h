#pragma once

#include "core/Pattern.h"
#include "core/PatternText.h"

#include <string_view>

// Reads run-length encoded text: comment lines (#N, #C, #c, #O and others), #P or #R with the
// corner, #r with the rule, the header "x = m, y = n" with an optional rule, then runs of b
// (dead), o (alive) and $ (end of row), each with an optional count, up to '!'. Blanks may stand
// between any two tokens. Without a header the pattern's box is that of its live cells. Throws
// PatternError for anything else.
class RleReader {
public:
    explicit RleReader(std::string_view text);

    Pattern Read();

private:
    void ReadCommentLine(std::string_view line, int number);
    void ReadHeader(std::string_view line);
    void ReadCells();
    int ReadRunCount();
    void AddRun(char tag, int count);

    PatternText text_;
    Pattern pattern_;
    int lineOfHeader_ = 0;
    int x_ = 0;
    int y_ = 0;
};

// True for the characters RLE's runs can start with, so text starting with one is RLE without a header.
bool StartsRleCells(char c);
