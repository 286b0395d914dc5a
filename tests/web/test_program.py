"""The program in the browser: real clicks at the designed places, checked against the canvas's
pixels and the boxes' texts."""

import unittest

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

from page import BLACK, GREY, WHITE, PageTest, World, generation_colour, wait_for

# Centres of the buttons in the window: each control's place plus those of its groups.
RUN = (24 + 24 + 30, 16 + 26 + 12)
STEP = (24 + 95 + 30, 16 + 26 + 12)
STOP = (24 + 167 + 30, 16 + 26 + 12)
REPAINT = (24 + 54 + 72, 16 + 186 + 10)
DEAD = (24 + 24 + 15 + 35, 16 + 85 + 50 + 12)
RANDOM = (24 + 24 + 15 + 35, 16 + 85 + 20 + 12)
COUNT_CREATURES = (312 + 225 + 69, 8 + 30 + 10)
# The speed bar's thumb at Fast (its right end) and at Slow (its left end).
SPEED_THUMB_AT_FAST = (24 + 58 + 145 - 5, 16 + 60 + 10)
SPEED_THUMB_AT_SLOW = (24 + 58 + 5, 16 + 60 + 10)
# A quarter of the way along the speed bar.
SPEED_QUARTER = (24 + 58 + 36, 16 + 60 + 10)
# The plot's paint box.
PLOT_LEFT, PLOT_TOP, PLOT_SIZE = 449, 257, 400
R_PENTOMINO = [(50, 50), (51, 50), (49, 51), (50, 51), (50, 52)]


def next_generation(cells):
    """The plain rule on the 100 x 100 torus, for a set of live cells."""
    counts = {}
    for x, y in cells:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    key = ((x + dx) % World.SIZE, (y + dy) % World.SIZE)
                    counts[key] = counts.get(key, 0) + 1
    return {cell for cell, n in counts.items() if n == 3 or (n == 2 and cell in cells)}


def tick_colour(iteration):
    """The tick left under a point of the population line: the colour of its longest run of equal populations."""
    return {2: (0, 255, 255), 3: (0, 255, 0), 4: (255, 255, 0), 5: (255, 0, 255)}.get(iteration, WHITE)


class ProgramTest(PageTest):

    def start_with_first_world(self):
        world = self.wait_for_first_world()
        self.assertTrue(world.complete)
        return world

    def dead_world_with(self, cells):
        """Resets to Dead and clicks the cells in."""
        self.click(*DEAD)
        self.wait_for_world(lambda w: w.population() == 0 and self.box("Iterations") == "0", message="the dead world")
        for x, y in cells:
            self.click(*World.centre(x, y))
        return self.wait_for_world(lambda w: w.population() == len(cells), message="the clicked cells")

    def run_for_a_while_and_stop(self, iterations=30):
        self.click(*RUN)
        wait_for(lambda: (self.number("Iterations") or 0) >= iterations, 15.0, "the run to go on")
        self.click(*STOP)
        return int(self.wait_for_settled())

    def choose_plot(self, item):
        """Clicks the plot choice with this caption, at the place of its radio button."""
        label = self.driver.find_element("xpath", "//label[contains(., '%s')]" % item)
        radio = label.find_element("css selector", "input")
        centre = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];", radio)
        self.click(int(centre[0]), int(centre[1]))
        wait_for(lambda: radio.is_selected(), message="the plot choice %r" % item)

    def test_starts_grey_then_shows_the_timers_random_world_whose_population_the_box_shows(self):
        first = self.world()
        # The timer's reset comes a second after the program started, so the first picture that
        # the canvas shows is the grey view.
        self.assertTrue(first.all_grey(), "the world view shows something before the start-up timer's reset")
        world = self.wait_for_first_world()
        for colour in world.colours.values():
            self.assertIn(colour, (BLACK, WHITE))
        population = world.population()
        self.assertTrue(4000 < population < 6000, "about half of the cells start alive, not %d" % population)
        self.wait_for_box("Population", str(population))
        self.assertEqual(self.boxes(["Iterations", "Delta Population", "Block count"]), ["0", "", ""])
        self.assertEqual(self.element('input[aria-label="Speed"]').get_attribute("value"), "200")

    def test_dead_a_blinker_drawn_by_clicks_and_step_with_the_birth_colour_of_the_first_iteration(self):
        self.start_with_first_world()
        self.dead_world_with([(10, 20), (11, 20), (12, 20)])
        self.assertEqual(self.box("Population"), "0", "a click changes no box")

        self.click(*STEP)
        world = self.wait_for_world(lambda w: not w.alive(10, 20), message="the blinker to turn")
        birth = generation_colour(300, 3000)
        self.assertEqual(birth, (0, 0, 179))
        self.assertEqual(world.colour(11, 19), birth)
        self.assertEqual(world.colour(11, 21), birth)
        self.assertEqual(world.colour(11, 20), WHITE)
        self.assertEqual(world.colour(10, 20), BLACK)
        self.assertEqual(world.colour(12, 20), BLACK)
        self.assertEqual(world.population(), 3)
        self.wait_for_box("Iterations", "1")
        self.assertEqual(self.boxes(["Population", "Delta Population"]), ["3", "3"])

    def test_run_and_stop_then_the_next_step_follows_the_rule_cell_for_cell(self):
        start = self.start_with_first_world()
        iterations = self.run_for_a_while_and_stop()
        before = self.world()
        self.assertTrue(before.complete)
        self.assertFalse(before.same_cells(start), "the world did not change while running")

        self.click(*STEP)
        self.wait_for_box("Iterations", str(iterations + 1))
        after = self.wait_for_world(lambda w: not w.same_cells(before) or w.population() == 0)
        self.assertEqual(self.number("Population"), after.population())
        self.assertEqual(self.number("Delta Population"), after.population() - before.population())
        wrong = []
        for x in range(World.SIZE):
            for y in range(World.SIZE):
                was, lives = before.alive(x, y), before.alive_next(x, y)
                expected = before.colour(x, y)
                if lives and not was:
                    expected = generation_colour(iterations + 300, 3000)
                if not lives:
                    expected = BLACK
                if after.colour(x, y) != expected:
                    wrong.append((x, y, after.colour(x, y), expected))
        self.assertEqual(wrong[:5], [], "%d cells differ from the rule" % len(wrong))

    def test_one_stop_ends_every_nested_run(self):
        self.start_with_first_world()
        self.click(*RUN)
        wait_for(lambda: (self.number("Iterations") or 0) > 10, 15.0, "the run to go on")
        # Each Run pressed during a run nests one more loop inside the handler.
        for _ in range(3):
            count = self.number("Iterations")
            self.click(*RUN)
            wait_for(lambda: self.number("Iterations") > count, 15.0, "the nested run to go on")
        self.click(*STOP)
        stopped = int(self.wait_for_settled())
        self.assertEqual(self.number("Iterations"), stopped)
        self.click(*STEP)
        self.wait_for_box("Iterations", str(stopped + 1))

    def test_the_speed_bar_sets_the_wait_before_each_step(self):
        self.start_with_first_world()
        # Home moves the bar to Slow: a wait of 200 ms before each step.
        self.click(*SPEED_THUMB_AT_FAST)
        self.press_keys(Keys.HOME)
        wait_for(lambda: self.element('input[aria-label="Speed"]').get_attribute("value") == "0", message="Slow")
        self.driver.execute_script("""
            window.stepTimes = [];
            document.addEventListener('click', () => stepTimes.push(performance.now()), true);
            const box = document.querySelector('input[aria-label="Iterations"]');
            const watch = () => {
                if (box.value === '1') stepTimes.push(performance.now());
                else requestAnimationFrame(watch);
            };
            requestAnimationFrame(watch);""")
        self.click(*STEP)
        self.wait_for_box("Iterations", "1")
        clicked, shown = wait_for(lambda: (lambda t: t if len(t) == 2 else None)(
            self.driver.execute_script("return window.stepTimes")), message="the step's times")
        self.assertGreaterEqual(shown - clicked, 200, "the step did not wait for the speed bar")

        self.click(*SPEED_THUMB_AT_SLOW)
        self.press_keys(Keys.END)
        wait_for(lambda: self.element('input[aria-label="Speed"]').get_attribute("value") == "200", message="Fast")
        self.click(*RUN)
        wait_for(lambda: (self.number("Iterations") or 0) > 200, 15.0, "a run at Fast without waits")
        self.click(*STOP)

    def speed(self):
        return int(self.element('input[aria-label="Speed"]').get_attribute("value"))

    def test_typing_into_a_box_shows_the_text_until_the_program_next_writes_the_box(self):
        self.start_with_first_world()
        self.dead_world_with([])
        box = self.element('input[aria-label="Iterations"]')
        box.click()
        box.send_keys(Keys.END, "7")
        self.wait_for_box("Iterations", "07")
        # The program writes the same 0 it wrote before; the box shows it, as the typing was reported.
        self.click(*DEAD)
        self.wait_for_box("Iterations", "0")

    def test_the_speed_bar_keys_move_it_as_the_windows_track_bar_does(self):
        self.start_with_first_world()
        self.click(*SPEED_THUMB_AT_FAST)
        for key, position in [(Keys.HOME, 0), (Keys.RIGHT, 1), (Keys.DOWN, 2), (Keys.PAGE_DOWN, 4), (Keys.LEFT, 3),
                              (Keys.UP, 2), (Keys.PAGE_UP, 0), (Keys.END, 200), (Keys.PAGE_UP, 198)]:
            self.press_keys(key)
            wait_for(lambda: self.speed() == position, message="%r to move the bar to %d" % (key, position))

    def test_a_move_queued_during_a_wait_does_not_set_the_speed_back_after_a_reset(self):
        self.start_with_first_world()
        self.click(*SPEED_THUMB_AT_FAST)
        self.press_keys(Keys.HOME)
        wait_for(lambda: self.speed() == 0, message="Slow")
        # Five steps at Slow wait a second in all; the reset and the move on the bar queue behind them.
        actions = ActionBuilder(self.driver, duration=0)
        for place in [STEP] * 5 + [DEAD, SPEED_QUARTER]:
            actions.pointer_action.move_to_location(*place)
            actions.pointer_action.click()
        actions.perform()
        self.wait_for_box("Iterations", "0")
        wait_for(lambda: self.speed() == 200, message="the reset to put the bar at Fast")
        self.click(*RUN)
        wait_for(lambda: (self.number("Iterations") or 0) > 100, 10.0, "a run at Fast")
        self.click(*STOP)

    def test_re_paint_shows_every_live_cell_white_and_changes_nothing_else(self):
        self.start_with_first_world()
        iterations = self.run_for_a_while_and_stop()
        before = self.world()
        self.assertTrue(any(before.alive(x, y) and before.colour(x, y) != WHITE
                            for x in range(World.SIZE) for y in range(World.SIZE)),
                        "no cell born during the run shows its generation colour")

        self.click(*REPAINT)
        after = self.wait_for_world(lambda w: all(w.colour(x, y) in (BLACK, WHITE)
                                                  for x in range(World.SIZE) for y in range(World.SIZE)))
        self.assertTrue(after.same_cells(before))
        self.assertEqual(self.number("Iterations"), iterations)

    def plot_pixels(self):
        region = self.region(PLOT_LEFT, PLOT_TOP, PLOT_SIZE, PLOT_SIZE)
        return lambda x, y: region.colour(PLOT_LEFT + x, PLOT_TOP + y)

    def test_the_population_plot_draws_the_line_with_repeat_ticks_and_slows_down_after_six_repeats(self):
        self.start_with_first_world()
        # Ten blocks: 40 cells that never change, so the line runs at 400 - 40 / 5 = 392.
        self.dead_world_with([(10 + 8 * block + dx, 50 + dy)
                              for block in range(10) for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1))])
        self.click(*RUN)
        wait_for(lambda: self.boxes(["Speed", "Iterations"])[0] == "100" and (self.number("Iterations") or 0) >= 8,
                 15.0, "six equal populations in a row to slow the run down")
        self.click(*STOP)
        iterations = int(self.wait_for_settled())
        self.assertTrue(8 <= iterations < PLOT_SIZE, iterations)
        pixel = self.plot_pixels()
        line = 392
        for x in range(2, iterations):
            self.assertEqual(pixel(x, line), BLACK, "line at x %d" % x)
        self.assertEqual(pixel(1, line + 4), GREY, "no tick after the first iteration")
        for x in range(2, iterations + 1):
            for y in range(line + 1, PLOT_SIZE):
                self.assertEqual(pixel(x, y), tick_colour(x), "tick at %d, %d" % (x, y))
        self.assertEqual(pixel(iterations + 1, line + 4), GREY, "nothing right of the last point")
        self.assertEqual(self.box("Population"), "40")

    def phase_plot(self, item, place):
        """Runs the dead world in the chosen phase plot, which draws its axes, and returns the plot's
        pixels then. Resets to Dead again (which clears the plot), clicks in an R-pentomino and
        steps it, and checks every point that the steps plotted. place(p) is the point for the
        populations p, newest first."""
        self.start_with_first_world()
        self.choose_plot(item)
        self.dead_world_with([])
        self.click(*RUN)
        wait_for(lambda: (self.number("Iterations") or 0) >= 5, 15.0, "the run of the dead world")
        self.click(*STOP)
        self.wait_for_settled()
        axes = self.plot_pixels()

        self.dead_world_with(R_PENTOMINO)
        # The dead world's run left zeros in the history of populations.
        history = [0] * 6
        cells = set(R_PENTOMINO)
        expected = {}
        for step in range(1, 13):
            self.click(*STEP)
            self.wait_for_box("Iterations", str(step))
            cells = next_generation(cells)
            history = [len(cells)] + history[:-1]
            expected[place(history)] = generation_colour(step + 300, 3000)
        pixel = self.plot_pixels()
        wrong = [(x, y, pixel(x, y), colour) for (x, y), colour in expected.items() if pixel(x, y) != colour]
        self.assertEqual(wrong, [])
        self.assertEqual(self.box("Population"), str(len(cells)))
        return axes

    def test_the_new_pop_plot_shows_each_population_against_the_one_before(self):
        axes = self.phase_plot("New Pop vs. Old Pop", lambda p: (p[1] // 5, PLOT_SIZE - p[0] // 5))
        for i in range(100, 300):
            self.assertEqual(axes(0, i), BLACK, "the new population axis at %d" % i)
            self.assertEqual(axes(i, 399), BLACK, "the old population axis at %d" % i)

    def test_the_new_dpop_plot_shows_each_change_against_the_one_before(self):
        axes = self.phase_plot("New dPop vs. Old dPop",
                               lambda p: (200 + (p[2] - p[1]), PLOT_SIZE - (200 + (p[1] - p[0]))))
        # The axes' captions cover their ends.
        for i in list(range(50, 150)) + list(range(250, 350)):
            self.assertEqual(axes(i, 200), BLACK, "the old change axis at %d" % i)
            self.assertEqual(axes(200, i), BLACK, "the new change axis at %d" % i)

    def test_the_census_counts_the_creatures_of_a_world_drawn_by_clicks(self):
        self.start_with_first_world()
        self.dead_world_with([
            (10, 10), (11, 10), (10, 11), (11, 11),                      # block
            (30, 30), (30, 31), (30, 32),                                # vertical blinker
            (62, 61), (63, 61), (61, 62), (63, 62), (62, 63),            # boat, pointing north-east
            (72, 21), (73, 21), (71, 22), (74, 22), (72, 23), (73, 23),  # beehive lying down
            (98, 98), (99, 98), (98, 99), (99, 99), (98, 0),             # a block touched across the edge
        ])
        self.click(*COUNT_CREATURES)
        expected = {
            "Block count": "1", "Vertical bar count": "1", "North-east short fish count": "1",
            "Horizontal hot dog count": "1", "Cross count": "0", "Vertical hot dog count": "0",
            "Horizontal bar count": "0", "North-east wide fish count": "0", "South-east wide fish count": "0",
            "South-west wide fish count": "0", "North-west wide fish count": "0",
            "North-east long fish count": "0", "South-east long fish count": "0",
            "South-west long fish count": "0", "North-west long fish count": "0",
            "South-east short fish count": "0", "South-west short fish count": "0",
            "North-west short fish count": "0",
        }
        names = list(expected)
        shown = wait_for(lambda: (lambda v: v if v == [expected[n] for n in names] else None)(self.boxes(names)),
                         message="the counts")
        self.assertEqual(dict(zip(names, shown)), expected)


if __name__ == "__main__":
    unittest.main()
