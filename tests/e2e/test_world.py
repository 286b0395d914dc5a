"""The world view: start-up, clicks, steps, runs and resets, held to the Life rule."""
import pytest

from scenario import dead_world_with, only_black_and_white, run_for_a_while_and_stop, step_follows_the_rule
from world import BLACK, WHITE, ShownWorld, birth_colour


def test_starts_grey_then_shows_the_timers_random_world_whose_population_the_box_shows(driver):
    driver.start()
    first = ShownWorld(driver.first_shot, driver.design, driver.scale)
    # The start-up timer's second counts from just before the window shows; a screenshot finished
    # well within it comes before the timer's reset.
    in_time = driver.first_shot_after < 0.6
    if in_time:
        assert first.all_grey(), "the world view shows something before the start-up timer's reset"
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    if not in_time:
        pytest.skip("the first screenshot came too late to see the grey view")


def test_the_first_world_is_random_black_and_white_and_the_boxes_show_it(driver):
    world = driver.start_with_first_world()
    assert only_black_and_white(world)
    assert 4000 < world.population() < 6000, "about half of the cells start alive"
    driver.wait_for_text("EditPopulation", lambda t: t == str(world.population()))
    assert driver.read("EditIterations") == "0"
    assert driver.read("EditDeltaPop") == ""
    assert driver.read("EditBlockCount") == ""
    assert driver.read("TrackBar1") == str(driver.design.control("TrackBar1")["max"])


@pytest.mark.needs("scale")
def test_at_twice_the_pixel_density_every_cell_is_a_sharp_square(driver):
    world = driver.start_with_first_world(scale=2.0)
    assert driver.screenshot().size == (2 * driver.design.client_width, 2 * driver.design.client_height)
    # The world reader found every device pixel of each cell in the cell's colour.
    assert world.complete and world.population() > 0


def test_dead_then_a_blinker_drawn_by_clicks_steps_with_the_birth_colour(app):
    assert app.screenshot().size == (app.design.client_width, app.design.client_height)
    blinker, block = [(10, 20), (11, 20), (12, 20)], [(40, 40), (41, 40), (40, 41), (41, 41)]
    world = dead_world_with(app, blinker + block)
    assert all(world.colour(x, y) == WHITE for x, y in blinker + block)
    # A click changes no box: Population keeps the reset's.
    assert app.read("EditPopulation") == "0"

    app.click("ButtonStep")
    world = app.world(lambda w: not w.alive(10, 20), message="the blinker to turn")
    born = birth_colour(0, app.design)
    assert (world.colour(11, 19), world.colour(11, 21)) == (born, born)
    assert world.colour(11, 20) == WHITE
    assert (world.colour(10, 20), world.colour(12, 20)) == (BLACK, BLACK)
    assert all(world.colour(x, y) == WHITE for x, y in block)
    assert world.population() == 7
    # The history held no iteration before, so the change is the whole population.
    app.wait_for_text("EditIterations", lambda t: t == "1")
    assert (app.read("EditPopulation"), app.read("EditDeltaPop")) == ("7", "7")


def test_run_stop_and_step_follow_the_rule_cell_for_cell(app):
    start = app.world()
    iterations, before = run_for_a_while_and_stop(app)
    assert before.cells() != start.cells(), "the world did not change while running"
    after = step_follows_the_rule(app, before, iterations)
    assert app.number("EditPopulation") == after.population()
    assert app.number("EditDeltaPop") == after.population() - before.population()


def test_one_stop_ends_every_nested_run(app):
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: int(t or 0) > 10)
    # Each Run pressed during a run nests one more loop inside the handler.
    for _ in range(3):
        count = app.number("EditIterations")
        app.click("ButtonRun")
        app.wait_for_text("EditIterations", lambda t: int(t) > count)
    app.click("ButtonStop")
    stopped = app.settled_iterations()
    before = app.still_world()
    step_follows_the_rule(app, before, stopped)


def test_re_paint_shows_every_live_cell_white_and_changes_nothing_else(app):
    iterations, before = run_for_a_while_and_stop(app)
    assert not only_black_and_white(before), "no cell born during the run shows its generation colour"
    app.click("ButtonRePaint")
    after = app.world(only_black_and_white, message="every live cell white")
    assert after.cells() == before.cells()
    assert app.settled_iterations() == iterations


def test_repeat_brings_back_the_world_of_the_last_reset_and_not_the_clicks(app):
    start = app.world()
    _, moved = run_for_a_while_and_stop(app)
    assert moved.cells() != start.cells()
    app.click("ButtonResetRepeat")
    app.world(lambda w: w.cells() == start.cells(), message="the first world again")
    app.wait_for_text("EditIterations", lambda t: t == "0")
    assert app.number("EditPopulation") == start.population()

    dead_world_with(app, [(30, 60), (31, 60), (32, 60)])
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    app.click("ButtonResetRepeat")
    app.world(lambda w: w.population() == 0, message="the dead world of the last reset")


@pytest.mark.needs("close")
def test_closing_the_window_during_a_run_ends_the_program_with_exit_code_zero(app):
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: int(t or 0) > 20)
    assert app.running()
    assert app.close() == 0
