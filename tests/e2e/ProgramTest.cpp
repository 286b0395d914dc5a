/*
 * Runs the program from start to exit and checks it from outside, through screenshots, clicks and
 * the accessibility bus. The tests follow its states: the grey view before the first reset, the
 * random first world, single clicks and a step, closing during a run, and the names of the
 * controls. What the bus reports is compared with what the pixels show. Since the display follows
 * an action with a delay, the tests wait for a state first and then assert it.
 */
#include <QStringList>

#include "tests/e2e/ProgramFixture.h"
#include "ui/ProgramTitle.h"

namespace {

// A missing control counts as not settled, so this can serve as a wait condition while the window
// is still coming up.
bool Settled(const Controls& c, const QString& name, const QString& value) {
    const auto found = c.find(name);
    return found != c.end() && found->second == value;
}

}  // namespace

TEST_F(ProgramTest, ShowsAGreyWorldViewBeforeTheStartUpTimersReset) {
    ASSERT_TRUE(Start());
    const ShownWorld first(session_.Screenshot());
    // The timer starts counting its second while the window is built, after the program started;
    // only a screenshot finished within that second is sure to come before the timer's reset.
    const qint64 took = SinceStart();
    // A slow machine makes the check impossible rather than wrong, hence a skip and not a failure.
    if (took >= 1000)
        GTEST_SKIP() << "the first screenshot came " << took << " ms after start, too late to see the grey view";
    EXPECT_TRUE(first.AllGrey()) << "the world view shows something before the start-up timer's reset";
}

TEST_F(ProgramTest, StartsWithARandomWorldWhosePopulationTheBoxShows) {
    ASSERT_TRUE(Start());
    const ShownWorld world = WaitForWorld([](const ShownWorld&) { return true; });
    ASSERT_TRUE(world.Complete());
    for (int x = 0; x < ShownWorld::Size; ++x)
        for (int y = 0; y < ShownWorld::Size; ++y) {
            // Cells born in an iteration have a colour of their own; before the first iteration
            // only black and white may appear.
            const QRgb colour = world.Colour(x, y);
            ASSERT_TRUE(colour == ShownWorld::Black || colour == ShownWorld::White) << x << ", " << y;
        }
    const int population = world.Population();
    // With 10000 cells at even odds the mean is 5000 and the standard deviation 50, so these
    // bounds lie 20 deviations away and chance will not break the test.
    EXPECT_GT(population, 4000) << "about half of the cells start alive";
    EXPECT_LT(population, 6000);
    // Waits for the exact number counted from the pixels, since the box is written after the cells
    // are drawn.
    const Controls controls = WaitForControls(
        [population](const Controls& c) { return Settled(c, "Population", QString::number(population)); });
    EXPECT_EQ(Number(controls, "Population"), population);
    EXPECT_EQ(controls.at("Iterations"), "0");
    // There is no change to show before the first iteration and no count before creatures have
    // been counted, so both boxes are blank and not 0.
    EXPECT_EQ(controls.at("Delta Population"), "");
    EXPECT_EQ(controls.at("Block count"), "");
    EXPECT_EQ(controls.at("Speed"), "200");
}

TEST_F(ProgramTest, RunsInARealXServerAndAnswersRealClicks) {
    StartWithFirstWorld();
    QImage shot = session_.Screenshot();
    EXPECT_EQ(shot.width(), 869);
    EXPECT_EQ(shot.height(), 682);

    Click(Buttons::Dead);
    ShownWorld world = WaitForWorld([](const ShownWorld& w) { return w.Population() == 0; });
    ASSERT_EQ(world.Population(), 0);
    EXPECT_TRUE(
        Settled(WaitForControls([](const Controls& c) { return Settled(c, "Population", "0"); }), "Population", "0"));

    // A blinker and a block, clicked in cell by cell.
    const std::vector<std::pair<int, int>> cells = {{10, 20}, {11, 20}, {12, 20}, {40, 40},
                                                    {41, 40}, {40, 41}, {41, 41}};
    for (auto [x, y] : cells) ClickCell(x, y);
    // Waiting for the full population makes sure the last click has been drawn before single cells
    // are examined.
    world = WaitForWorld([&](const ShownWorld& w) { return w.Population() == static_cast<int>(cells.size()); });
    for (auto [x, y] : cells) EXPECT_EQ(world.Colour(x, y), ShownWorld::White) << x << ", " << y;
    // A click changes no display: the box keeps the population of the reset.
    EXPECT_EQ(session_.ReadControls()["Population"], "0");

    // One step turns the blinker; the births of the first iteration are drawn in 0xB30000 (blue 179).
    Click(Buttons::Step);
    // Cell (10, 20) is an end of the blinker with one live neighbour, so its death shows that the
    // step has reached the screen.
    world = WaitForWorld([](const ShownWorld& w) { return !w.Alive(10, 20); });
    // Cells (11, 19) and (11, 21) each touch the three cells of the old row and are born. The
    // program's 0xB30000 has blue in the high byte, while a QRgb has it in the low byte, hence
    // 0x0000B3.
    EXPECT_EQ(world.Colour(11, 19), 0x0000B3u);
    EXPECT_EQ(world.Colour(11, 21), 0x0000B3u);
    // The centre has two live neighbours and survives, so it keeps white and does not take the
    // birth colour.
    EXPECT_EQ(world.Colour(11, 20), ShownWorld::White);
    EXPECT_EQ(world.Colour(10, 20), ShownWorld::Black);
    EXPECT_EQ(world.Colour(12, 20), ShownWorld::Black);
    for (auto [x, y] : {std::pair{40, 40}, {41, 40}, {40, 41}, {41, 41}})
        EXPECT_EQ(world.Colour(x, y), ShownWorld::White);
    // Three cells of the turned blinker and four of the block.
    EXPECT_EQ(world.Population(), 7);

    // The history held no iteration before, so the change is the whole population.
    const Controls controls = WaitForControls([](const Controls& c) { return Settled(c, "Iterations", "1"); });
    EXPECT_EQ(controls.at("Iterations"), "1");
    EXPECT_EQ(controls.at("Population"), "7");
    EXPECT_EQ(controls.at("Delta Population"), "7");

    session_.CloseWindow();
    EXPECT_EQ(session_.WaitForExit(10000), 0);
}

TEST_F(ProgramTest, ClosingTheWindowDuringARunEndsTheProgramWithExitCodeZero) {
    StartWithFirstWorld();
    Click(Buttons::Run);
    // More than 20 iterations prove that the run is well under way. Only one control is read,
    // because reads are slow during a run.
    const Controls running = WaitForControls(
        [](const Controls& c) { return c.count("Iterations") && c.at("Iterations").toInt() > 20; }, {"Iterations"});
    ASSERT_GT(Number(running, "Iterations"), 20) << "the run did not start";
    // Shows that the program had not ended by itself, so the exit code below belongs to the
    // closing of the window.
    ASSERT_TRUE(session_.ProgramRunning());
    session_.CloseWindow();
    EXPECT_EQ(session_.WaitForExit(10000), 0);
}

TEST_F(ProgramTest, NamesEveryKindOfControlOnTheAccessibilityBus) {
    StartWithFirstWorld();
    const QStringList tree = session_.AccessibleTree();
    // A line has the form role|name. Everything after the first bar is taken, so only a control
    // without a name gives an empty part.
    for (const QString& line : tree) EXPECT_FALSE(line.section('|', 1).isEmpty()) << line.toStdString();
    EXPECT_TRUE(tree.contains(QString("frame|%1").arg(ProgramTitle)));
    // A sample of the different roles. Each entry must occur exactly once, so a name given to two
    // controls of the same role fails as well as a missing one.
    for (const char* expected : {"panel|Control",
                                 "panel|Reset",
                                 "panel|Statistics",
                                 "panel|Plot",
                                 "push button|Run",
                                 "push button|Re-Paint",
                                 "push button|Count Creatures",
                                 "radio button|New dPop vs. Old dPop",
                                 "slider|Speed",
                                 "text|Population",
                                 "text|Horizontal hot dog count",
                                 "text|North-west short fish count",
                                 "label|Slow",
                                 "label|Delta Population",
                                 "label|Population Repeats",
                                 "graphic|Picture of a block",
                                 "graphic|Picture of a south-west long fish",
                                 "canvas|World",
                                 "canvas|Population plot",
                                 "canvas|Phase plot"})
        EXPECT_EQ(tree.count(expected), 1) << expected;
    // 67 controls, the three plot choices and the window itself.
    EXPECT_EQ(tree.size(), 71);
}
