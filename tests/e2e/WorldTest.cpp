/*
 * Drives the running program through its buttons and checks the world it shows against the Life
 * rule and the birth colours. The tests start from the first world, run and stop it through
 * RunForAWhileAndStop, then press one more button and compare screenshots taken before and after.
 * Because the program answers a click in its own time, a test waits for the expected count or
 * picture before it goes on.
 */
#include "tests/e2e/ProgramFixture.h"

namespace {

// Runs the world for a while, stops it and waits until the window shows where it stopped.
struct Stopped {
    int iterations;
    ShownWorld world;
};

}  // namespace

class WorldTest : public ProgramTest {
protected:
    Stopped RunForAWhileAndStop() {
        Click(Buttons::Run);
        // The count is looked up only once it is there, as at() throws for a missing name.
        const Controls running =
            WaitForControls([](const Controls& c) { return c.count("Iterations") && c.at("Iterations").toInt() >= 30; },
                            {"Iterations"});
        // ASSERT_GE can't be used here: it returns without a value, and this function has to
        // return one.
        EXPECT_GE(Number(running, "Iterations"), 30) << "the run did not go on";
        Click(Buttons::Stop);
        // The run may pass 30 before Stop takes effect, so the count is read only after it
        // settles, and the picture after that. The two then belong to the same generation.
        const int iterations = WaitForIterationsToSettle();
        return {iterations, ShownWorld(WaitForStillScreen())};
    }
};

TEST_F(WorldTest, RunStopAndStepFollowTheLifeRuleCellForCell) {
    StartWithFirstWorld();
    const ShownWorld start(session_.Screenshot());
    const auto [iterations, before] = RunForAWhileAndStop();
    ASSERT_TRUE(before.Complete());
    EXPECT_FALSE(before.SameCells(start)) << "the world did not change while running";

    Click(Buttons::Step);
    const QString next = QString::number(iterations + 1);
    const Controls controls =
        WaitForControls([&](const Controls& c) { return c.count("Iterations") && c.at("Iterations") == next; });
    ASSERT_EQ(controls.at("Iterations"), next);
    const ShownWorld after(WaitForStillScreen());
    ASSERT_TRUE(after.Complete());
    EXPECT_EQ(Number(controls, "Population"), after.Population());
    EXPECT_EQ(Number(controls, "Delta Population"), after.Population() - before.Population());

    int wrong = 0;
    for (int x = 0; x < ShownWorld::Size; ++x)
        for (int y = 0; y < ShownWorld::Size; ++y) {
            const bool was = before.Alive(x, y);
            const bool is = before.AliveNext(x, y);
            // A survivor keeps its old colour, a newborn takes the colour for the count before the
            // step, and a cell that dies or stays dead is black.
            QRgb expected = before.Colour(x, y);
            if (is && !was) expected = ShownWorld::BirthColour(iterations);
            if (!is) expected = ShownWorld::Black;
            // Only the first five wrong cells are printed, but wrong goes on counting the rest.
            if (after.Colour(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "cell " << x << ", " << y << " shows " << std::hex << after.Colour(x, y)
                              << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(WorldTest, RePaintShowsEveryLiveCellWhiteAndChangesNothingElse) {
    StartWithFirstWorld();
    const auto [iterations, before] = RunForAWhileAndStop();
    bool coloured = false;
    for (int x = 0; x < ShownWorld::Size && !coloured; ++x)
        for (int y = 0; y < ShownWorld::Size && !coloured; ++y)
            coloured = before.Alive(x, y) && before.Colour(x, y) != ShownWorld::White;
    // If the live cells were all white already, the repaint would have nothing to change and the
    // test would prove nothing.
    ASSERT_TRUE(coloured) << "no cell born during the run shows its generation colour";

    Click(Buttons::RePaint);
    // An all-black world would satisfy this condition too, so the cells are compared with the
    // earlier picture afterwards.
    const ShownWorld after = WaitForWorld([&](const ShownWorld& w) {
        for (int x = 0; x < ShownWorld::Size; ++x)
            for (int y = 0; y < ShownWorld::Size; ++y)
                if (w.Alive(x, y) && w.Colour(x, y) != ShownWorld::White) return false;
        return true;
    });
    EXPECT_TRUE(after.SameCells(before));
    for (int x = 0; x < ShownWorld::Size; ++x)
        for (int y = 0; y < ShownWorld::Size; ++y)
            ASSERT_EQ(after.Colour(x, y), before.Alive(x, y) ? ShownWorld::White : ShownWorld::Black) << x << ", " << y;
    EXPECT_EQ(WaitForIterationsToSettle(), iterations);
}

TEST_F(WorldTest, RepeatBringsBackTheWorldOfTheLastReset) {
    StartWithFirstWorld();
    const ShownWorld start(session_.Screenshot());
    ASSERT_TRUE(start.Complete());
    const auto [iterations, moved] = RunForAWhileAndStop();
    // Had the run ended on the starting cells, Repeat could do nothing and still seem to work.
    ASSERT_FALSE(moved.SameCells(start));

    Click(Buttons::Repeat);
    ShownWorld repeated = WaitForWorld([&](const ShownWorld& w) { return w.SameCells(start); });
    EXPECT_TRUE(repeated.SameCells(start));
    Controls controls =
        WaitForControls([](const Controls& c) { return c.count("Iterations") && c.at("Iterations") == "0"; });
    EXPECT_EQ(controls.at("Iterations"), "0");
    EXPECT_EQ(Number(controls, "Population"), start.Population());

    // Clicks change the world but not the world saved by the reset.
    Click(Buttons::Dead);
    WaitForWorld([](const ShownWorld& w) { return w.Population() == 0; });
    // Three cells in a row turn into a column of three at the step, so the population is still 3
    // before Repeat. The empty world afterwards can then come only from Repeat.
    for (int x : {30, 31, 32}) ClickCell(x, 60);
    WaitForWorld([](const ShownWorld& w) { return w.Population() == 3; });
    Click(Buttons::Step);
    WaitForControls([](const Controls& c) { return c.count("Iterations") && c.at("Iterations") == "1"; });
    Click(Buttons::Repeat);
    repeated = WaitForWorld([](const ShownWorld& w) { return w.Population() == 0; });
    EXPECT_EQ(repeated.Population(), 0);
}
