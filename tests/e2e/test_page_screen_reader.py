"""What only the page has to get right for a screen reader (Orca in Chromium): the speed slider's new
value spoken at every key, and the world entered with the cell's present state, never an old one
said first."""
import re

import pytest

from test_screen_reader import SPOKEN_WITHIN, enter_world, reader  # noqa: F401 (reader: a fixture)

pytestmark = pytest.mark.needs("page", "screen_reader")

SPEED = "TrackBar1"
# The controls between the speed bar and the world in the tab order, walked back from the world.
BACK_TO_SPEED = ["shift+Tab"] * 6


def test_the_speed_slider_says_its_new_value_at_every_key(driver, reader):
    app = driver
    enter_world(app, reader)
    reader.mark()
    app.keys(*BACK_TO_SPEED)
    reader.wait_spoken(r"Speed.*slider", SPOKEN_WITHIN * len(BACK_TO_SPEED), "the speed slider reached")
    fast = app.design.control(SPEED)["max"]
    for key, value in (("Home", 0), ("Right", 1), ("Next", 3), ("End", fast), ("Left", fast - 1),
                       ("Prior", fast - 3)):
        reader.mark()
        app.keys(key)
        reader.wait_spoken(r"^%d\.?$" % value, SPOKEN_WITHIN, "%d spoken after %s" % (value, key))
        assert app.read(SPEED) == str(value)


@pytest.mark.parametrize("change", ["toggle", "step"])
def test_entering_the_world_says_the_cells_present_state_first(driver, reader, change):
    app = driver
    app.dead_world()
    enter_world(app, reader)  # the cursor's cell (0, 0) is dead, and said so
    app.click("ButtonRePaint")  # the focus leaves the world
    app.click_cell(0, 0)  # now alive
    state = "alive"
    if change == "step":
        app.click("ButtonStep")  # a lone cell dies
        app.wait_for_text("EditPopulation", lambda t: t == "0")
        state = "dead"
    app.click("ButtonRePaint")
    entered = enter_world(app, reader)
    said = [t for t in entered if re.match(r"Column 0, row 0, ", t)]
    assert said and said[0].startswith("Column 0, row 0, " + state), entered
