"""The speed bar, the statistics boxes, the window's size, the error box and the names screen
readers see."""
import time

import pytest

from waiting import wait_for
from world import GREY, rgb

SPEED = "TrackBar1"


def focus_speed_bar_at_fast(app):
    bar = app.design.place(SPEED)
    thumb = app.design.control(SPEED)["thumb_length"]
    app.press(bar.right - thumb / 2, bar.top + bar.height / 2)
    return app.design.control(SPEED)["max"]


def test_the_speed_bar_keys_move_it_as_a_track_bar_does(app):
    fast = focus_speed_bar_at_fast(app)
    for keys, position in ((["Left"], fast - 1), (["Up"], fast - 2), (["Prior"], fast - 4), (["Right"], fast - 3),
                           (["Down"], fast - 2), (["Next"], fast), (["Home"], 0), (["End"], fast)):
        app.keys(*keys)
        app.wait_for_text(SPEED, lambda t: t == str(position))


def test_at_slow_each_step_waits_and_at_fast_a_run_goes_on_without_waits(app):
    focus_speed_bar_at_fast(app)
    app.keys("Home")
    app.wait_for_text(SPEED, lambda t: t == "0")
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
