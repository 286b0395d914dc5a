/*
 * Writes the live cells of a world grid as plain text or RLE. WritePattern gets the box from
 * LiveCellBox, and CellsInBox maps positions in the box to world cells, so both formats walk plain
 * rows and columns without minding the torus edge. For RLE, WriteRleCells finds the runs, and
 * RunWriter turns them into tokens and breaks the lines.
 */
#include "core/PatternWriter.h"

#include "core/LiveCellBox.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {
constexpr std::size_t MaxRleLine = 70;

// A name on one line of printable text, since it goes into a comment line.
std::string OneLine(std::string_view name) {
    std::string line(name);
    // A line break left in the name would end the comment line, and the rest of the name would be
    // read as pattern data.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return line;
}

class CellsInBox {
public:
    CellsInBox(const WorldGrid& grid, const WorldBox& box) : grid_(grid), box_(box) {}
    bool Alive(int column, int row) const {
        // A box with x = 98 and width 4 reads world columns 98, 99, 0 and 1.
        return grid_[(box_.x + column) % WorldSize][(box_.y + row) % WorldSize] != 0;
    }

private:
    const WorldGrid& grid_;
    WorldBox box_;
};

// Appends runs to lines no longer than MaxRleLine, breaking only between runs.
class RunWriter {
public:
    explicit RunWriter(std::string& out) : out_(out) {}
    void Add(int count, char tag) {
        char token[16];
        char* end = token;
        // A run of one is written as its tag alone. The last byte of token is kept back from
        // to_chars so that the tag always fits.
        if (count > 1) end = std::to_chars(token, token + sizeof token - 1, count).ptr;
        *end++ = tag;
        const auto length = static_cast<std::size_t>(end - token);
        if (lineLength_ + length > MaxRleLine) {
            out_ += '\n';
            lineLength_ = 0;
        }
        out_.append(token, length);
        lineLength_ += length;
    }

private:
    std::string& out_;
    std::size_t lineLength_ = 0;
};

void WriteRleCells(std::string& out, const CellsInBox& cells, const WorldBox& box) {
    RunWriter runs(out);
    // Row ends are held back until another run is written, so empty rows merge into one count:
    // live cells in rows 0 and 3 with nothing between give "3$".
    int rowEnds = 0;
    for (int row = 0; row < box.height; ++row) {
        if (row > 0) ++rowEnds;
        for (int column = 0; column < box.width;) {
            const bool alive = cells.Alive(column, row);
            int end = column + 1;
            while (end < box.width && cells.Alive(end, row) == alive) ++end;
            // Dead cells at the end of a row go without saying.
            if (alive || end < box.width) {
                if (rowEnds > 0) runs.Add(rowEnds, '$');
                rowEnds = 0;
                runs.Add(end - column, alive ? 'o' : 'b');
            }
            column = end;
        }
    }
    runs.Add(1, '!');
    out += '\n';
}
}  // namespace

PatternFormat PatternFormatForFileName(std::string_view fileName) {
    constexpr std::string_view Suffix = ".cells";
    if (fileName.size() < Suffix.size()) return PatternFormat::Rle;
    const std::string_view end = fileName.substr(fileName.size() - Suffix.size());
    // Only the file name's side is lowered, so Suffix itself must stay in lower case.
    const bool plain = std::equal(end.begin(), end.end(), Suffix.begin(),
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return plain ? PatternFormat::PlainText : PatternFormat::Rle;
}

std::string WritePattern(const WorldGrid& grid, PatternFormat format, std::string_view programName, int iterations) {
    const WorldBox box = LiveCellBox(grid);
    const CellsInBox cells(grid, box);
    const std::string name = OneLine(programName);
    std::string out;
    if (format == PatternFormat::PlainText) {
        out += "!Name: " + name + "\n!Iterations: " + std::to_string(iterations) + "\n";
        for (int row = 0; row < box.height; ++row) {
            for (int column = 0; column < box.width; ++column) out += cells.Alive(column, row) ? 'O' : '.';
            out += '\n';
        }
        return out;
    }
    out += "#N " + name + "\n#C Iterations: " + std::to_string(iterations) + "\n";
    // An empty box has no corner worth naming; the header then gives x = 0, y = 0 and the cells
    // are a lone '!'.
    if (box.width > 0) out += "#P " + std::to_string(box.x) + " " + std::to_string(box.y) + "\n";
    out += "x = " + std::to_string(box.width) + ", y = " + std::to_string(box.height) + ", rule = B3/S23:T100,100\n";
    WriteRleCells(out, cells, box);
    return out;
}
