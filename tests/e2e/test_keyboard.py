"""The world by keyboard alone: the world view as the last stop of the tab order, its cursor, the
keys that move it and toggle cells, and what screen readers are told of the focused cell."""
import re

import pytest

from waiting import wait_for
from world import BLACK, WHITE, cell_colour, frame_shown

ANNOUNCEMENT = re.compile(r"^Column \d+, row \d+, (alive|dead)$")


def announced(app):
    """The focused cell's text as the platform's accessibility tree offers it, or None."""
    said = {name for _, name in app.accessible_tree() if ANNOUNCEMENT.match(name or "")}
    return said.pop() if len(said) == 1 else None


def cursor_at(app, x, y, colour=None, text=None):
    """Waits for the cursor's frame around (x, y), the cell in its colour and, where the driver
    reads the accessibility tree, the announced text."""
    def shows(shot):
        return frame_shown(shot, app.design, app.scale, x, y) and (
            colour is None or cell_colour(shot, app.design, app.scale, x, y) == colour)
    wait_for(app.screenshot, shows, 15, "the cursor at (%d, %d)" % (x, y))
    if text is not None and "accessible-tree" in app.capabilities:
        wait_for(lambda: announced(app), lambda said: said == text, 15, "the announcement %r" % text)


def tab_to_world(app):
    """Tab from the design's last stop, which is the Re-Paint button."""
    app.click("ButtonRePaint")
    app.keys("Tab")


def test_a_world_drawn_with_the_keyboard_alone_and_shown_exactly_once_the_focus_leaves(app):
    app.dead_world()
    app.wait_for_text("EditPopulation", lambda t: t == "0")
    tab_to_world(app)
    cursor_at(app, 0, 0, BLACK, "Column 0, row 0, dead")
    app.keys("Right", "Right", "Down", "ctrl+Down")
    cursor_at(app, 2, 11, BLACK, "Column 2, row 11, dead")
    app.keys("space")
    cursor_at(app, 2, 11, WHITE, "Column 2, row 11, alive")
    # End, then Right wraps to the first column; Left back to the last.
    app.keys("End", "Return")
    cursor_at(app, 99, 11, WHITE, "Column 99, row 11, alive")
    app.keys("Right")
    cursor_at(app, 0, 11, BLACK, "Column 0, row 11, dead")
    app.keys("Left", "Return")
    cursor_at(app, 99, 11, BLACK, "Column 99, row 11, dead")
    app.keys("Home", "space")
    cursor_at(app, 0, 11, WHITE, "Column 0, row 11, alive")
    app.keys(*["Up"] * 12)
    app.keys("ctrl+Left", "Return")
    cursor_at(app, 90, 99, WHITE, "Column 90, row 99, alive")
    # A toggle is a press: the Population box stays as the reset left it.
    assert app.read("EditPopulation") == "0"

    app.keys("Tab")
    drawn = {(2, 11), (0, 11), (90, 99)}
    app.world(lambda w: w.cells() == drawn, message="exactly the drawn cells, without the cursor")

    # Shift+Tab from the first stop comes back to the world, where the cursor was left.
    app.keys("shift+Tab")
    cursor_at(app, 90, 99, WHITE, "Column 90, row 99, alive")
    app.keys("shift+Tab")
    app.world(lambda w: w.cells() == drawn, message="the drawn cells once more")


@pytest.mark.needs("announcements")
def test_each_move_and_toggle_is_announced_on_the_accessibility_bus(app):
    app.dead_world()
    tab_to_world(app)
    cursor_at(app, 0, 0, BLACK)
    app.listen_for_announcements()
    # Each key after the last one's change is heard: a reader asking then reads the new text.
    for key, said in (("Down", "Column 0, row 1, dead"), ("ctrl+Right", "Column 10, row 1, dead"),
                      ("space", "Column 10, row 1, alive"), ("Left", "Column 9, row 1, dead")):
        before = len(app.announcements())
        app.keys(key)
        wait_for(app.announcements, lambda names: len(names) > before and names[-1] == said, 15,
                 "a name change to %r" % said)


@pytest.mark.needs("patterns")
def test_with_the_world_focused_copy_and_paste_still_carry_the_world(app):
    app.dead_world()
    tab_to_world(app)
    app.keys("Down", "Right", "space", "Right", "space")
    cursor_at(app, 2, 1, WHITE)
    app.keys("ctrl+c")
    copied = wait_for(app.clipboard, lambda text: "!" in text, 15, "the world's RLE on the clipboard")
    app.set_clipboard("#P 40 40\nx = 3, y = 1\n3o!\n")
    app.keys("ctrl+v")
    # The paste is a reset to the pattern; the cursor stays where it was, over the new world.
    cursor_at(app, 2, 1, BLACK)
    app.keys("Tab")
    app.world(lambda w: w.cells() == {(40, 40), (41, 40), (42, 40)}, message="the pasted row")
    assert "2o!" in copied
