#!/usr/bin/env python3
"""End-to-end tests of the Windows program under Wine on the session's private Xvfb.

Each test starts game-of-life.exe, clicks with real X input (xdotool), reads the world view and
the plot from screenshots (ImageMagick's import) and the edit boxes and the speed bar with
inspect-window.exe, a Windows helper that asks them with WM_GETTEXT and TBM_GETPOS.

    wine_e2e.py --list
    wine_e2e.py TEST --program EXE --inspector EXE --wine WINE_RUN --wine-dir DIR --title TITLE
"""
import argparse
import sys
import time
import unittest

import wine_program
from wine_program import BLACK, BOXES, BUTTONS, GREY, SIZE, WHITE, ProgramTest, World

PLOT_LEFT, PLOT_TOP = 449, 257


def generation_colour(value, scale):
    """The colour ramp of the core, as 0xRRGGBB."""
    v = value * 1792 // scale
    red, green, blue = 255, 255, 255
    if v < 256:
        red, green, blue = 0, 0, v
    elif v < 512:
        red, green = 0, v - 256
    elif v < 768:
        red, blue = 0, 255 - (v - 512)
    elif v < 1024:
        red, blue = v - 768, 0
    elif v < 1280:
        green, blue = 255 - (v - 1024), 0
    elif v < 1536:
        green, blue = 0, v - 1280
    else:
        green = v - 1536
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF)


def birth_colour(iterations):
    """The colour of cells born in the step after this many iterations since the last reset."""
    return generation_colour(iterations + 300, 3000)


class Win32ProgramTest(ProgramTest):
    def test_StartsGreyThenShowsARandomWorldWhosePopulationTheBoxShows(self):
        # The window may be on the screen a moment before its first paint; the check waits for the
        # window's grey below the world view. The timer's second starts while the window is built,
        # so a painted screenshot within it shows no world yet; a later one cannot tell.
        too_late = None
        shot = self.wait_for(self.screenshot, lambda shot: shot.pixel(5, 670) == GREY)
        if time.monotonic() - self.started < 1:
            self.assertTrue(World(shot).all_grey(), "the world view shows something before the start-up timer's reset")
        else:
            too_late = "the first painted screenshot came too late to see the grey world view"
        world = self.start_with_first_world()
        for x in range(SIZE):
            for y in range(SIZE):
                self.assertIn(world.colour(x, y), (BLACK, WHITE), (x, y))
        population = world.population()
        self.assertTrue(4000 < population < 6000, "about half of the cells start alive")
        controls = self.controls(lambda c: c.get("Population") == str(population))
        self.assertEqual(controls.get("Population"), str(population))
        self.assertEqual(controls.get("Iterations"), "0")
        self.assertEqual(controls.get("Delta Population"), "")
        self.assertEqual(controls.get("Block count"), "")
        self.assertEqual(controls.get("Speed"), "200")
        if too_late:
            self.skipTest(too_late)

    def test_StepTurnsABlinkerDrawnByClicksWithTheBirthColourOfTheFirstIteration(self):
        self.start_with_first_world()
        self.click(BUTTONS["Dead"])
        self.assertEqual(self.world(lambda w: w.population() == 0).population(), 0)
        for x in (10, 11, 12):
            self.click_cell(x, 20)
        world = self.world(lambda w: w.population() == 3)
        self.assertEqual([world.colour(x, 20) for x in (10, 11, 12)], [WHITE] * 3)
        self.click(BUTTONS["Step"])
        world = self.world(lambda w: not w.alive(10, 20))
        self.assertEqual(world.colour(11, 19), generation_colour(300, 3000))
        self.assertEqual(world.colour(11, 21), generation_colour(300, 3000))
        self.assertEqual(world.colour(11, 20), WHITE)
        self.assertEqual((world.colour(10, 20), world.colour(12, 20)), (BLACK, BLACK))
        controls = self.controls(lambda c: c.get("Iterations") == "1")
        self.assertEqual((controls.get("Iterations"), controls.get("Population"), controls.get("Delta Population")),
                         ("1", "3", "3"))
        self.expect_exit_code_zero_after_closing()

    def test_RunStopAndStepFollowTheLifeRuleCellForCell(self):
        start = self.start_with_first_world()
        iterations, before = self.run_for_a_while_and_stop()
        self.assertTrue(before.complete)
        self.assertFalse(before.same_cells(start), "the world did not change while running")
        self.click(BUTTONS["Step"])
        controls = self.controls(lambda c: c.get("Iterations") == str(iterations + 1))
        self.assertEqual(controls.get("Iterations"), str(iterations + 1))
        after = World(self.still_screen())
        self.assertTrue(after.complete)
        self.assertEqual(self.number(controls, "Population"), after.population())
        self.assertEqual(self.number(controls, "Delta Population"), after.population() - before.population())
        wrong = []
        for x in range(SIZE):
            for y in range(SIZE):
                expected = before.colour(x, y)
                if before.alive_next(x, y) and not before.alive(x, y):
                    expected = birth_colour(iterations)
                if not before.alive_next(x, y):
                    expected = BLACK
                if after.colour(x, y) != expected:
                    wrong.append((x, y, hex(after.colour(x, y)), hex(expected)))
        self.assertEqual(wrong[:5], [])

    def test_RePaintShowsEveryLiveCellWhiteAndChangesNothingElse(self):
        self.start_with_first_world()
        iterations, before = self.run_for_a_while_and_stop()
        self.assertTrue(any(before.alive(x, y) and before.colour(x, y) != WHITE
                            for x in range(SIZE) for y in range(SIZE)), "no cell shows its generation colour")
        self.click(BUTTONS["Re-Paint"])
        after = self.world(lambda w: all(not w.alive(x, y) or w.colour(x, y) == WHITE
                                         for x in range(SIZE) for y in range(SIZE)))
        self.assertTrue(after.same_cells(before))
        for x in range(SIZE):
            for y in range(SIZE):
                self.assertEqual(after.colour(x, y), WHITE if before.alive(x, y) else BLACK, (x, y))
        self.assertEqual(self.settled_iterations(), iterations)

    def test_PopulationPlotDrawsRepeatTicksAndSlowsDownAfterSixRepeats(self):
        self.start_with_first_world()
        self.click(BUTTONS["Dead"])
        self.world(lambda w: w.population() == 0)
        # Ten blocks: 40 cells that never change, so the line runs at 400 - 40 / 5 = 392.
        for block in range(10):
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                self.click_cell(10 + 8 * block + dx, 50 + dy)
        self.assertEqual(self.world(lambda w: w.population() == 40).population(), 40)
        self.click(BUTTONS["Run"])
        slowed = self.controls(lambda c: c.get("Speed") == "100" and int(c.get("Iterations") or 0) >= 8)
        self.click(BUTTONS["Stop"])
        self.assertEqual(slowed.get("Speed"), "100", "six equal populations in a row slow the run down")
        iterations = self.settled_iterations()
        self.assertTrue(8 <= iterations < 400)
        shot = self.still_screen()
        line = 392
        ticks = {2: 0x00FFFF, 3: 0x00FF00, 4: 0xFFFF00, 5: 0xFF00FF}

        def plot(x, y):
            return shot.pixel(PLOT_LEFT + x, PLOT_TOP + y)
        for x in range(2, iterations):
            self.assertEqual(plot(x, line), BLACK, "line at x %d" % x)
        self.assertEqual(plot(1, line + 4), GREY, "no tick after the first iteration")
        for x in range(2, iterations + 1):
            for y in range(line + 1, 400):
                self.assertEqual(plot(x, y), ticks.get(x, WHITE), "tick at %d, %d" % (x, y))
        self.assertEqual(plot(iterations + 1, line + 4), GREY, "nothing right of the last point")

    def test_CountsTheCreaturesOfAWorldDrawnByClicks(self):
        self.start_with_first_world()
        self.click(BUTTONS["Dead"])
        self.world(lambda w: w.population() == 0)
        cells = [(10, 10), (11, 10), (10, 11), (11, 11),                      # block
                 (30, 30), (30, 31), (30, 32),                                # vertical blinker
                 (62, 61), (63, 61), (61, 62), (63, 62), (62, 63),            # boat, pointing north-east
                 (72, 21), (73, 21), (71, 22), (74, 22), (72, 23), (73, 23),  # beehive lying down
                 (98, 98), (99, 98), (98, 99), (99, 99), (98, 0)]             # a block touched across the edge
        for x, y in cells:
            self.click_cell(x, y)
        self.world(lambda w: w.population() == len(cells))
        self.click(BUTTONS["Count Creatures"])
        expected = {name: "0" for name in BOXES.values() if name.endswith("count")}
        expected.update({"Block count": "1", "Vertical bar count": "1", "North-east short fish count": "1",
                         "Horizontal hot dog count": "1"})
        counted = self.controls(lambda c: all(c.get(n) == v for n, v in expected.items()))
        self.assertEqual({n: counted.get(n) for n in expected}, expected)

    def test_ClosingTheWindowDuringARunEndsTheProgramWithExitCodeZero(self):
        self.start_with_first_world()
        self.click(BUTTONS["Run"])
        running = self.controls(lambda c: int(c.get("Iterations") or 0) > 20)
        self.assertGreater(int(running.get("Iterations") or 0), 20, "the run did not start")
        self.assertIsNone(self.program.poll())
        self.expect_exit_code_zero_after_closing()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("test", nargs="?")
    parser.add_argument("--list", action="store_true")
    for option in ("--program", "--inspector", "--wine", "--wine-dir", "--title"):
        parser.add_argument(option)
    options = wine_program.options = parser.parse_args()
    names = unittest.TestLoader().getTestCaseNames(Win32ProgramTest)
    if options.list:
        print("\n".join(name[len("test_"):] for name in names))
        return 0
    result = unittest.TextTestRunner(verbosity=2).run(Win32ProgramTest("test_" + options.test))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
