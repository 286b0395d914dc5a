/*
 * Drives the real program with clicks and checks two displays: the population plot, read pixel by
 * pixel from a screenshot, and the creature counts, read over the accessibility bus. Both tests
 * start from a cleared world and click in cells whose future or shape is known. The displays
 * update some time after a click, so a test waits for the expected state before it looks closer.
 * The plot test also stops the run and lets the screen come to rest before taking its pixels.
 */
#include "tests/e2e/DesignPlace.h"
#include "tests/e2e/ProgramFixture.h"

namespace {

const QPoint PlotOrigin = DesignPlace("PaintBoxPopTime").topLeft();

// Coordinates count from the plot's top left corner. The mask removes the alpha byte, which would
// otherwise make comparisons with plain RGB constants fail.
QRgb PlotPixel(const QImage& shot, int x, int y) { return shot.pixel(PlotOrigin + QPoint(x, y)) & 0xFFFFFF; }

// The tick left under a point of the population line: the colour of its longest run of equal populations.
QRgb TickColour(int iteration) {
    // The iteration number can stand for the length of the run only because the population in this
    // test is the same from the first iteration on.
    switch (iteration) {
        case 2: return 0x00FFFF;   // aqua: twice in a row
        case 3: return 0x00FF00;   // lime
        case 4: return 0xFFFF00;   // yellow
        case 5: return 0xFF00FF;   // fuchsia
        default: return 0xFFFFFF;  // white: six times or more
    }
}

// Allows each channel to differ by up to 59, since the smoothed edges of text blend its colour
// with the background.
bool ContainsColourLike(const QImage& shot, QRect area, QRgb colour) {
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) < 60 && qAbs(qGreen(p) - qGreen(colour)) < 60 &&
                qAbs(qBlue(p) - qBlue(colour)) < 60)
                return true;
        }
    return false;
}

}  // namespace

TEST_F(ProgramTest, PopulationPlotDrawsTheLineWithRepeatTicksAndSlowsDownAfterSixRepeats) {
    StartWithFirstWorld();
    Click(Buttons::Dead);
    // The blocks are drawn only once the world is seen to be empty, so that no cell of the random
    // start is left among them.
    WaitForWorld([](const ShownWorld& w) { return w.Population() == 0; });
    // Ten blocks: 40 cells that never change, so the line runs at 400 - 40 / 5 = 392.
    for (int b = 0; b < 10; ++b)
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) ClickCell(10 + 8 * b + dx, 50 + dy);
    const ShownWorld drawn = WaitForWorld([](const ShownWorld& w) { return w.Population() == 40; });
    ASSERT_EQ(drawn.Population(), 40);

    Click(Buttons::Run);
    const Controls slowed = WaitForControls(
        [](const Controls& c) {
            // The count calls come first because at() throws for a control that is not on the bus
            // yet.
            return c.count("Speed") && c.count("Iterations") && c.at("Speed") == "100" &&
                   c.at("Iterations").toInt() >= 8;
        },
        {"Iterations", "Speed"});
    // The run is stopped before anything is asserted about the plot, since the line would
    // otherwise keep growing between reading the count and taking the screenshot.
    Click(Buttons::Stop);
    ASSERT_EQ(slowed.count("Speed"), 1u);
    ASSERT_EQ(slowed.at("Speed"), "100") << "six equal populations in a row slow the run down";
    const int iterations = WaitForIterationsToSettle();
    ASSERT_GE(iterations, 8);
    // Iteration n is drawn at x = n; past the plot's width the pixels could no longer be matched
    // to iterations.
    ASSERT_LT(iterations, 400) << "the line wrapped";
    const QImage shot = WaitForStillScreen();

    constexpr int LineY = 392;
    for (int x = 2; x < iterations; ++x) EXPECT_EQ(PlotPixel(shot, x, LineY), 0u) << "line at x " << x;
    EXPECT_EQ(PlotPixel(shot, 1, LineY + 4), ShownWorld::Grey) << "no tick after the first iteration";
    // With the line at 392, a tick fills rows 393 to 399. It starts at iteration 2, the first that
    // has an earlier population to equal.
    for (int x = 2; x <= iterations; ++x)
        for (int y = LineY + 1; y < 400; ++y)
            ASSERT_EQ(PlotPixel(shot, x, y), TickColour(x)) << "tick at " << x << ", " << y;
    EXPECT_EQ(PlotPixel(shot, iterations + 1, LineY + 4), ShownWorld::Grey) << "nothing right of the last point";

    // The legend is shown with its coloured captions.
    EXPECT_TRUE(ContainsColourLike(shot, DesignPlace("Label5"), 0x00FFFF)) << "2x in aqua";
    EXPECT_TRUE(ContainsColourLike(shot, DesignPlace("Label8"), 0xFF00FF)) << "5x in fuchsia";
    // The condition accepts anything, so this is a single read.
    EXPECT_EQ(WaitForControls([](const Controls&) { return true; }).at("Population"), "40");
}

TEST_F(ProgramTest, CountsTheCreaturesOfAWorldDrawnByClicks) {
    StartWithFirstWorld();
    Click(Buttons::Dead);
    WaitForWorld([](const ShownWorld& w) { return w.Population() == 0; });
    // The shapes lie far enough apart not to touch. The fifth group must not count as a block:
    // (98, 0) borders on (98, 99) and (99, 99) because row 99 is followed by row 0. The expected
    // block count therefore stays 1.
    const std::vector<std::pair<int, int>> cells = {
        {10, 10}, {11, 10}, {10, 11}, {11, 11},                      // block
        {30, 30}, {30, 31}, {30, 32},                                // vertical blinker
        {62, 61}, {63, 61}, {61, 62}, {63, 62}, {62, 63},            // boat, pointing north-east
        {72, 21}, {73, 21}, {71, 22}, {74, 22}, {72, 23}, {73, 23},  // beehive lying down
        {98, 98}, {99, 98}, {98, 99}, {99, 99}, {98, 0},             // a block touched by a cell across the edge
    };
    for (auto [x, y] : cells) ClickCell(x, y);
    // The cells must be distinct, or the population could not reach the size of the list, here 23.
    WaitForWorld([&](const ShownWorld& w) { return w.Population() == static_cast<int>(cells.size()); });
    Click(Buttons::CountCreatures);

    // The zeros are checked too, so a shape that is counted under a second name as well makes the
    // test fail.
    const Controls expected = {
        {"Block count", "1"},
        {"Vertical bar count", "1"},
        {"North-east short fish count", "1"},
        {"Horizontal hot dog count", "1"},
        {"Cross count", "0"},
        {"Vertical hot dog count", "0"},
        {"Horizontal bar count", "0"},
        {"North-east wide fish count", "0"},
        {"South-east wide fish count", "0"},
        {"South-west wide fish count", "0"},
        {"North-west wide fish count", "0"},
        {"North-east long fish count", "0"},
        {"South-east long fish count", "0"},
        {"South-west long fish count", "0"},
        {"North-west long fish count", "0"},
        {"South-east short fish count", "0"},
        {"South-west short fish count", "0"},
        {"North-west short fish count", "0"},
    };
    auto matches = [&expected](const Controls& c) {
        for (const auto& [name, value] : expected)
            if (!c.count(name) || c.at(name) != value) return false;
        return true;
    };
    // If the time runs out this holds the last reading, and the loop below then names each count
    // that is wrong.
    const Controls counted = WaitForControls(matches);
    for (const auto& [name, value] : expected) {
        ASSERT_EQ(counted.count(name), 1u) << name.toStdString();
        EXPECT_EQ(counted.at(name), value) << name.toStdString();
    }
}
