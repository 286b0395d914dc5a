"""The speed bar, the statistics boxes, the window's size, the error box and the names screen
readers see."""
import time

import pytest

from waiting import wait_for
from world import GREY, rgb

SPEED = "TrackBar1"


def focus_speed_bar_at_fast(app):
    """Presses the bar at its right end, which leaves the thumb at Fast on every look of a track bar."""
    bar = app.design.place(SPEED)
    app.press(bar.right - 1, bar.top + bar.height / 2)
    return app.design.control(SPEED)["max"]


def speed_bar_at_slow(app):
    focus_speed_bar_at_fast(app)
    app.keys("Home")
    app.wait_for_text(SPEED, lambda t: t == "0")


def test_the_speed_bar_keys_move_it_as_a_track_bar_does(app):
    fast = focus_speed_bar_at_fast(app)
    for keys, position in ((["Left"], fast - 1), (["Up"], fast - 2), (["Prior"], fast - 4), (["Right"], fast - 3),
                           (["Down"], fast - 2), (["Next"], fast), (["Home"], 0), (["End"], fast)):
        app.keys(*keys)
        app.wait_for_text(SPEED, lambda t: t == str(position))


def test_at_slow_each_step_waits_and_at_fast_a_run_goes_on_without_waits(app):
    speed_bar_at_slow(app)
    clicked = time.monotonic()
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    assert time.monotonic() - clicked >= 0.2, "the step at Slow did not wait"
    app.press(*app.design.centre(SPEED))
    app.keys("End")
    app.wait_for_text(SPEED, lambda t: t == str(app.design.control(SPEED)["max"]))
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: int(t) > 200, timeout=20)
    app.click("ButtonStop")


def test_a_move_of_the_speed_bar_queued_behind_a_reset_does_not_set_the_speed_back(app):
    speed_bar_at_slow(app)
    # Five steps at Slow wait a second in all; the reset and a press on the bar's slow end wait behind them.
    # A random world, since a population that stays the same puts the bar at 100 a few iterations on.
    for _ in range(5):
        app.click("ButtonStep")
    app.click("ButtonResetRandom")
    bar = app.design.place(SPEED)
    app.press(bar.left + bar.width / 4, bar.top + bar.height / 2)
    app.wait_for_text("EditIterations", lambda t: t == "0")
    fast = app.design.control(SPEED)["max"]
    # The reset put the bar at Fast before the press was handled, so the bar stays near it; a press
    # on the track moves a desktop bar by a page only.
    app.wait_for_text(SPEED, lambda t: int(t) >= fast * 3 // 4)
    # And the run goes at that speed, not at the quarter's wait of 150 ms an iteration.
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: int(t) > 100, timeout=10)
    app.click("ButtonStop")


@pytest.mark.needs("thumb-length")
def test_the_speed_bar_thumb_is_as_long_across_the_track_as_designed(app):
    fast = focus_speed_bar_at_fast(app)
    app.keys("End")
    app.wait_for_text(SPEED, lambda t: t == str(fast))
    at_fast = app.screenshot()
    app.keys("Home")
    app.wait_for_text(SPEED, lambda t: t == "0")
    at_slow = app.screenshot()
    # What differs in the bar's right half between the two is the thumb at Fast.
    bar = app.design.place(SPEED)
    right_half = range(bar.left + bar.width // 2, bar.right)
    rows = [y for y in range(bar.top, bar.bottom) if any(at_fast.getpixel((x, y)) != at_slow.getpixel((x, y))
                                                         for x in right_half)]
    assert rows and rows[-1] - rows[0] + 1 == app.design.control(SPEED)["thumb_length"], rows


def test_typing_into_a_box_is_undone_when_the_program_writes_the_same_text_again(app):
    app.dead_world()
    app.wait_for_text("EditIterations", lambda t: t == "0")
    app.type_into("EditIterations", "7")
    app.wait_for_text("EditIterations", lambda t: t == "7")
    # The box told the program what it shows now, so writing the 0 it wrote before shows it again.
    app.click("ButtonResetDead")
    app.wait_for_text("EditIterations", lambda t: t == "0")


@pytest.mark.parametrize("box", ["EditIterations", "EditPopulation", "EditDeltaPop"])
def test_typing_into_a_statistics_box_lasts_until_the_program_writes_it_again(app, box):
    app.type_into(box, "12345")
    app.wait_for_text(box, lambda t: t == "12345")
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    world = app.still_world()
    shown = {"EditIterations": "1", "EditPopulation": str(world.population())}
    if box in shown:
        assert app.read(box) == shown[box]
    else:
        app.wait_for_text(box, lambda t: t != "12345")
        assert app.read(box).lstrip("-").isdigit()


@pytest.mark.needs("resize")
def test_a_resized_window_keeps_its_controls_in_place_and_a_press_still_lands_on_its_cell(app):
    design = app.design
    app.dead_world()
    app.resize(design.client_width + 120, design.client_height + 90)
    app.world(message="the world view after resizing")
    shot = app.screenshot()
    assert shot.size == (round((design.client_width + 120) * app.scale), round((design.client_height + 90) * app.scale))
    beyond = [(x, y) for x in range(design.client_width, design.client_width + 120, 7)
              for y in range(0, design.client_height + 90, 7)]
    assert [p for p in beyond if rgb(shot, *p) != GREY] == [], "the new area is not grey"
    app.click_cell(5, 7)
    world = app.world(lambda w: w.population() == 1, message="the pressed cell")
    assert world.alive(5, 7)


def test_an_exception_in_a_handler_shows_the_error_box_and_the_program_goes_on(driver):
    driver.start(program="fault")
    driver.wait_for_text("EditTicks", lambda t: int(t or 0) > 0)
    driver.click("ButtonFail")
    assert wait_for(driver.error_text, lambda t: bool(t), message="the error box") == "The handler failed on purpose."
    # The program handles its other messages while the box is open: the timer goes on.
    ticks = driver.number("EditTicks")
    driver.wait_for_text("EditTicks", lambda t: int(t) > ticks)
    driver.dismiss_error()
    wait_for(driver.error_text, lambda t: not t, message="the box to close")
    driver.click("ButtonCount")
    driver.wait_for_text("EditClicks", lambda t: t == "1")


def test_the_error_box_is_modal_and_escape_closes_it(driver):
    driver.start(program="fault")
    driver.click("ButtonFail")
    wait_for(driver.error_text, lambda t: bool(t), message="the error box")
    # A click on Count under the box does not reach the window.
    driver.click("ButtonCount")
    driver.keys("Escape")
    wait_for(driver.error_text, lambda t: not t, message="Escape to close the box")
    driver.click("ButtonCount")
    driver.wait_for_text("EditClicks", lambda t: t == "1")
    driver.click("ButtonFail")
    wait_for(driver.error_text, lambda t: bool(t), message="the error box again")
    driver.dismiss_error()
    wait_for(driver.error_text, lambda t: not t, message="the box to close again")
    driver.click("ButtonCount")
    driver.wait_for_text("EditClicks", lambda t: t == "2")


def tab_cycle(design, parent=""):
    """The accessible names of the controls the Tab key visits, in the design's tab order: a
    group's controls in their own order, a radio group by its chosen item."""
    names = []
    for control in sorted((c for c in design.data["controls"] if c["parent"] == parent and c["visible"]),
                          key=lambda c: c["tab_order"]):
        if control["kind"] == "groupbox":
            names += tab_cycle(design, control["name"])
        elif control["kind"] == "radiogroup":
            names.append(control["items"][control["item_index"]])
        elif control["kind"] in ("button", "edit", "trackbar"):
            names.append(control["accessible_name"])
    return names


@pytest.mark.needs("focus")
def test_tab_moves_the_focus_through_the_controls_in_the_designs_order(app):
    # The world view follows the design's last control: the keyboard's way to its cells.
    cycle = tab_cycle(app.design) + [app.design.accessible_name("PaintBoxWorld")]
    seen = []
    for _ in range(len(cycle) + 1):
        app.keys("Tab")
        seen.append(app.focused())
    assert set(seen) == set(cycle)
    # Wherever the focus started, each Tab moves it to the next control of the cycle.
    assert [(a, b) for a, b in zip(seen, seen[1:]) if cycle.index(b) != (cycle.index(a) + 1) % len(cycle)] == []


@pytest.mark.needs("accessible-tree")
def test_every_kind_of_control_has_its_name_for_screen_readers(app):
    tree = app.accessible_tree()
    assert [(role, name) for role, name in tree if not name] == []
    names = {name for _, name in tree}
    for control in app.design.data["controls"]:
        if control["kind"] != "timer" and control["visible"]:
            assert control["accessible_name"] in names, control["name"]
    for item in app.design.control("RadioGroupShow")["items"]:
        assert item in names
