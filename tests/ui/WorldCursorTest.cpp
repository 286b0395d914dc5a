/*
 * Tests the keyboard cursor of the world view: its moves, its announcements, toggling by key and
 * the frame drawn around its cell. The tests call the form's focus-stop handlers directly:
 * FocusStopEntered shows the frame, FocusStopKeyDown moves or toggles, FocusStopLeft takes the
 * frame away. Most pixel checks compare the view with a snapshot taken before the frame appeared,
 * or with World once it has gone.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/GenerationColour.h"
#include "platform/Keys.h"
#include "tests/ui/WindowFixture.h"
#include "ui/WorldView.h"

namespace {

struct Key {
    int code;
    TShiftState shift = 0;
};

// One case of the move test: the starting cell, the keys pressed in order and the cell where the
// cursor must end.
struct Move {
    const char* name;
    int fromColumn;
    int fromRow;
    std::vector<Key> keys;
    int toColumn;
    int toRow;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Move& move, std::ostream* os) { *os << move.name; }

class WorldCursorTest : public WindowTest {
protected:
    void SetUp() override {
        // The base set-up creates Form1, so it must run before the cursor is touched.
        WindowTest::SetUp();
        Form1->Cursor().MoveTo(0, 0);
    }

    // The world view's pixels, row by row.
    static std::vector<TColor> WorldPixels() {
        std::vector<TColor> pixels;
        for (int y = 0; y < WorldRect().Height(); ++y)
            for (int x = 0; x < WorldRect().Width(); ++x) pixels.push_back(WorldPixel(x, y));
        return pixels;
    }
    static void Press(Key key) { Form1->FocusStopKeyDown(key.code, key.shift); }

    // The world view shows the pixels before, but for the cursor's frame around (column, row):
    // three rings, white, red and black from the outside in.
    static ::testing::AssertionResult ShowsWithFrameAt(const std::vector<TColor>& before, int column, int row) {
        const int border = WorldCursor::Border;
        // Right and Bottom are exclusive. With cells of 4 pixels and a border of 3, the frame of
        // cell (1, 0) spans x from 1 to 10 and y from -3 to 6; the part outside the view is not
        // compared.
        const TRect frame{column * CellSize - border, row * CellSize - border, column * CellSize + CellSize + border,
                          row * CellSize + CellSize + border};
        const std::vector<TColor> now = WorldPixels();
        const int width = WorldRect().Width();
        for (int y = 0; y < WorldRect().Height(); ++y)
            for (int x = 0; x < width; ++x) {
                TColor expected = before[y * width + x];
                // The distance to the nearest edge of the frame is the ring's number. For that
                // same frame, pixel (1, 2) gives min(0, 5, 9, 4) = 0, the outer ring. Pixel (5, 1)
                // gives 4, which is past the border, so the cell itself must still show its old
                // colour. A negative value lies outside the frame.
                const int ring = std::min({x - frame.Left, y - frame.Top, frame.Right - 1 - x, frame.Bottom - 1 - y});
                if (ring >= 0 && ring < border) expected = WorldCursor::Rings[ring];
                if (now[y * width + x] != expected)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") shows " << std::hex
                                                         << now[y * width + x] << " instead of " << expected;
            }
        return ::testing::AssertionSuccess();
    }
};

class CursorMoveTest : public WorldCursorTest, public ::testing::WithParamInterface<Move> {};

// WCAG's contrast of two colours, 0x00BBGGRR.
double Luminance(TColor colour) {
    auto channel = [](unsigned value) {
        const double c = value / 255.0;
        // Undoes the gamma curve of a channel scaled to 0..1; the weights below apply to linear
        // light.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Red is the lowest byte, and the shift binds tighter than the mask, so colour >> 8 & 0xFF is
    // green.
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel(colour >> 8 & 0xFF) +
           0.0722 * channel(colour >> 16 & 0xFF);
}

double Contrast(TColor a, TColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. Black against
    // white gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST_P(CursorMoveTest, MovesWrappingAroundTheWorldAndLeavesEveryOtherPixelAsItWas) {
    const Move move = GetParam();
    Click(Form1->ButtonResetRandom);
    // The snapshot has to come before FocusStopEntered, which draws the frame. A random world
    // gives the frame varied cells to cover and restore.
    const std::vector<TColor> before = WorldPixels();
    Form1->Cursor().MoveTo(move.fromColumn, move.fromRow);
    Form1->FocusStopEntered();
    ASSERT_TRUE(ShowsWithFrameAt(before, move.fromColumn, move.fromRow));
    for (const Key& key : move.keys) Press(key);
    EXPECT_EQ(Form1->Cursor().Column(), move.toColumn);
    EXPECT_EQ(Form1->Cursor().Row(), move.toRow);
    // Comparing with the first snapshot also proves that the frame's earlier places were restored
    // along the way.
    EXPECT_TRUE(ShowsWithFrameAt(before, move.toColumn, move.toRow));
    Form1->FocusStopLeft();
    EXPECT_EQ(WorldPixels(), before) << "the frame leaves no pixel behind";
}

// Coordinates wrap modulo 100 and Ctrl steps by ten: from column 5 to the left is -5, so 95; from
// row 95 down is 105, so 5. Ten Ctrl steps make one lap. The names become parts of test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoveTest,
    ::testing::Values(
        Move{"RightOnce", 0, 0, {{vkRight}}, 1, 0}, Move{"DownOnce", 0, 0, {{vkDown}}, 0, 1},
        Move{"LeftFromTheFirstColumn", 0, 40, {{vkLeft}}, 99, 40},
        Move{"RightFromTheLastColumn", 99, 40, {{vkRight}}, 0, 40}, Move{"UpFromTheFirstRow", 12, 0, {{vkUp}}, 12, 99},
        Move{"DownFromTheLastRow", 12, 99, {{vkDown}}, 12, 0},
        Move{"CtrlRightByTen", 12, 40, {{vkRight, ssCtrl}}, 22, 40},
        Move{"CtrlLeftWraps", 5, 40, {{vkLeft, ssCtrl}}, 95, 40}, Move{"CtrlUpWraps", 12, 3, {{vkUp, ssCtrl}}, 12, 93},
        Move{"CtrlDownWraps", 12, 95, {{vkDown, ssCtrl}}, 12, 5}, Move{"HomeKeepsTheRow", 37, 12, {{vkHome}}, 0, 12},
        Move{"EndKeepsTheRow", 37, 12, {{vkEnd}}, 99, 12}, Move{"AroundTheCorner", 99, 99, {{vkRight}, {vkDown}}, 0, 0},
        Move{"ShiftedArrowsMoveOneCell", 50, 50, {{vkLeft, ssShift}, {vkUp, ssShift}}, 49, 49},
        Move{"ALapOfTenCtrlMoves", 7, 7, std::vector<Key>(10, Key{vkRight, ssCtrl}), 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The cursor keeps its cell while the focus is away, and the announcement reads the cell's state
// afresh: the reset in between turns dead into alive.
TEST_F(WorldCursorTest, StartsAtTheTopLeftCellAndStaysWhereItWasLeft) {
    Click(Form1->ButtonResetDead);
    Form1->FocusStopEntered();
    EXPECT_EQ(Form1->Cursor().Announcement(), "Column 0, row 0, dead");
    Press({vkDown, ssCtrl});
    Press({vkRight});
    Form1->FocusStopLeft();
    Click(Form1->ButtonResetAlive);
    Form1->FocusStopEntered();
    EXPECT_EQ(Form1->Cursor().Announcement(), "Column 1, row 10, alive");
}

TEST_F(WorldCursorTest, SpaceAndEnterToggleTheCellAsAPressDoesAndLeaveThePopulationBox) {
    Click(Form1->ButtonResetDead);
    // The box's pending text must be shown before it is read, or the later comparison could start
    // from a stale value.
    Application->ShowPendingChanges(true);
    const std::string population = Text(Form1->EditPopulation);
    Form1->FocusStopEntered();
    Form1->Cursor().MoveTo(12, 40);
    Press({vkSpace});
    EXPECT_EQ(World[12][40], 1);
    EXPECT_TRUE(CellShows(12, 40, clWhite));
    EXPECT_EQ(Form1->Cursor().Announcement(), "Column 12, row 40, alive");
    Press({vkRight});
    Press({vkReturn});
    EXPECT_EQ(World[13][40], 1);
    Press({vkReturn});
    EXPECT_EQ(World[13][40], 0);
    EXPECT_TRUE(CellShows(13, 40, clBlack));
    EXPECT_EQ(CountPopulation(), 1);
    Application->ShowPendingChanges(true);
    // The world has one live cell by now, yet the box still holds the count from the reset.
    EXPECT_EQ(Text(Form1->EditPopulation), population);
    // A press at the same cell undoes the key's toggle: both toggle the same cell.
    Form1->FocusStopLeft();
    // Pixel (49, 162) lies inside cell (12, 40), not at its corner. Cell (13, 40) was already
    // toggled back, so this press leaves the world empty.
    PressOnWorld(12 * CellSize + 1, 40 * CellSize + 2);
    EXPECT_EQ(CountPopulation(), 0);
    EXPECT_TRUE(WorldShownPlain());
}

TEST_F(WorldCursorTest, SpaceTogglesDuringARunAndTheFrameStaysOverTheGenerations) {
    Click(Form1->ButtonResetDead);
    Form1->FocusStopEntered();
    Form1->Cursor().MoveTo(30, 30);
    int depth = 0;
    int toggled = -1;
    // The click on Run below returns when the run has ended, so the key press must come from a
    // timer that fires while the run handles messages.
    Later(20, [&] {
        depth = RunDepth();
        Press({vkSpace});
        // Read at once, because the next generation would kill the lone cell.
        toggled = World[30][30];
        Click(Form1->ButtonStop);
    });
    Click(Form1->ButtonRun);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(toggled, 1);
    // A lone cell dies at the next generation, painted under the frame's square.
    Form1->FocusStopLeft();
    EXPECT_TRUE(WorldShownPlain());
}

TEST_F(WorldCursorTest, CellsRepaintedUnderTheFrameShowExactlyOnceItMoves) {
    Click(Form1->ButtonResetDead);
    Form1->FocusStopEntered();
    Form1->Cursor().MoveTo(50, 50);
    // Every colour of the ramp under the frame: each neighbour painted as a generation would.
    for (int i = 0; i < 9; ++i) PaintCell(49 + i % 3, 49 + i / 3, GenerationColour(i * 400, BirthColourRange));
    // The frame stays over the cells painted under it: its middle ring lies in the left neighbour.
    EXPECT_EQ(WorldPixel(50 * CellSize - 2, 50 * CellSize + 1), WorldCursor::Rings[1]);
    // End takes the frame to column 99, which uncovers the painted block. The colours expected
    // there are those painted while the frame lay over it.
    Press({vkEnd});
    Form1->FocusStopLeft();
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(CellShows(49 + i % 3, 49 + i / 3, GenerationColour(i * 400, BirthColourRange)));
}

TEST_F(WorldCursorTest, OneRingOfTheFrameStandsOutFromBlackWhiteAndEveryColourOfTheRamp) {
    std::vector<TColor> colours{clBlack, clWhite};
    for (int i = 0; i < BirthColourRange; ++i) colours.push_back(GenerationColour(i, BirthColourRange));
    for (TColor colour : colours) {
        double best = 0;
        // One ring with enough contrast will do for a colour, so the best of them counts.
        for (TColor ring : WorldCursor::Rings) best = std::max(best, Contrast(colour, ring));
        EXPECT_GE(best, 4.5) << std::hex << colour;
    }
    // The middle ring stands out from a world of black and white cells too.
    EXPECT_GE(Contrast(WorldCursor::Rings[1], clBlack), 3.0);
    EXPECT_GE(Contrast(WorldCursor::Rings[1], clWhite), 3.0);
}

TEST_F(WorldCursorTest, AWindowWithoutTheFocusShowsNoFrame) {
    Click(Form1->ButtonResetRandom);
    // The set-up's MoveTo places the cursor without showing it, since the focus stop has not been
    // entered.
    EXPECT_FALSE(Form1->Cursor().Shown());
    EXPECT_TRUE(WorldShownPlain());
}
