"""Patterns in and out: the clipboard, the command line's file and the census of a loaded pattern."""
import os
import shutil

import pytest

from scenario import dead_world_with
from waiting import wait_for

# A glider whose box's corner is the cell (10, 20).
GLIDER_RLE = "#N Glider\n#P 10 20\nx = 3, y = 3, rule = B3/S23\nbo$2bo$\n3o!\n"
GLIDER_CELLS = {(11, 20), (12, 21), (10, 22), (11, 22), (12, 22)}
# A block, a vertical and a horizontal blinker in a row from (10, 10).
CENSUS_RLE = "#P 10 10\nx = 43, y = 3\n2o18bo19b3o$2o18bo$20bo!\n"
CENSUS = {"EditBlockCount": "1", "EditVBarCount": "1", "EditHBarCount": "1"}


def keys_to_the_world(app, *keys):
    """Keys with the focus on a button, since an edit box keeps Ctrl+C and Ctrl+V for itself."""
    app.click("ButtonRePaint")
    app.keys(*keys)


def paste(app, text):
    app.set_clipboard(text)
    keys_to_the_world(app, "ctrl+v")


@pytest.mark.needs("patterns")
def test_ctrl_v_loads_the_clipboards_pattern_as_a_reset(app):
    paste(app, GLIDER_RLE)
    world = app.world(lambda w: w.cells() == GLIDER_CELLS, message="the pasted glider")
    assert world.population() == 5
    app.wait_for_text("EditPopulation", lambda t: t == "5")
    assert app.read("EditIterations") == "0"
    # Repeat brings the pattern back, as after any reset.
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    app.click("ButtonResetRepeat")
    app.world(lambda w: w.cells() == GLIDER_CELLS, message="the glider again after Repeat")


@pytest.mark.needs("patterns")
def test_count_creatures_on_a_pasted_pattern_gives_its_census(app):
    paste(app, CENSUS_RLE)
    app.world(lambda w: w.population() == 10, message="the pasted census pattern")
    app.click("ButtonCountCreatures")
    counts = [name for name in app.design.edits() if name.endswith("Count")]
    app.wait_for_text("EditBlockCount", lambda t: t == "1")
    assert {name: app.read(name) for name in counts} == {name: CENSUS.get(name, "0") for name in counts}


@pytest.mark.needs("patterns")
def test_ctrl_c_copies_the_world_as_rle_that_pastes_back_in_place(app):
    cells = [(20, 30), (21, 30), (22, 31), (20, 32)]
    dead_world_with(app, cells)
    app.set_clipboard("")
    keys_to_the_world(app, "ctrl+c")
    text = wait_for(app.clipboard, lambda t: t.strip().endswith("!"), message="the world's RLE on the clipboard")
    lines = text.splitlines()
    assert lines[0] == "#N " + app.design.title
    assert "#P 20 30" in lines
    assert "x = 3, y = 3, rule = B3/S23:T100,100" in lines

    app.dead_world()
    paste(app, text)
    app.world(lambda w: w.cells() == set(cells), message="the copied cells in place")


@pytest.mark.needs("patterns")
def test_a_bad_clipboard_text_shows_the_error_box_and_changes_nothing(app):
    before = app.still_world()
    iterations, population = app.read("EditIterations"), app.read("EditPopulation")
    paste(app, "x = 3, y = 1\nb2z!\n")
    message = wait_for(app.error_text, bool, message="the error box")
    assert "Line 2" in message and "'z'" in message
    app.dismiss_error()
    wait_for(app.error_text, lambda t: not t, message="the box to close")
    assert app.still_world().cells() == before.cells()
    assert (app.read("EditIterations"), app.read("EditPopulation")) == (iterations, population)


@pytest.mark.needs("patterns")
def test_the_command_lines_file_is_the_first_world(driver, tmp_path):
    pattern = tmp_path / "glider.cells"
    pattern.write_text("!Name: Glider\n.O.\n..O\nOOO\n")
    driver.start([str(pattern)])
    # No #P: the box is centred, its corner at ((100 - 3) div 2, (100 - 3) div 2).
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up world")
    assert world.cells() == {(49, 48), (50, 49), (48, 50), (49, 50), (50, 50)}
    assert driver.error_text() is None


@pytest.mark.needs("patterns")
def test_a_command_line_file_that_fails_shows_the_error_box_and_the_start_up_goes_on(driver, tmp_path):
    pattern = tmp_path / "bad.rle"
    pattern.write_text("x = 1, y = 1, rule = B36/S23\no!\n")
    driver.start([str(pattern)])
    message = wait_for(driver.error_text, bool, timeout=20, message="the error box")
    assert driver.startup_source(str(pattern)) in message and "Line 1" in message
    driver.dismiss_error()
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    assert 4000 < world.population() < 6000


@pytest.mark.needs("patterns", "drop")
def test_a_file_dropped_on_the_window_loads(app, tmp_path):
    pattern = tmp_path / "glider.rle"
    pattern.write_text(GLIDER_RLE)
    app.drop_file(str(pattern))
    app.world(lambda w: w.cells() == GLIDER_CELLS, message="the dropped glider")


# The glider with its box in the middle of the world, as a pattern without a corner is placed.
CENTRED_GLIDER = {(49, 48), (50, 49), (48, 50), (49, 50), (50, 50)}
# The pattern files made for the tests.
FIXTURES = os.path.join(os.path.dirname(__file__), "..", "patterns")

SPELLINGS = [
    "bo$2bo$3o!",
    "#C posted without a header\nbo$2bo$\n3o!\n",
    "x = 3, y = 3, rule = b3/s23\nbo$2bo$3o!\n",
    "x = 3, y = 3, rule = 23/3\nbo$2bo$3o!\n",
    "x = 3, y = 3, rule = S23/B3\nbo$2bo$3o!\n",
    "x = 3, y = 3, rule = B3/S23:T100,100\nbo$2bo$3o!\n",
    "#Life 1.05\n#D glider\n#N\n#P -1 -1\n.*.\n..*\n***\n",
    "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n",
]


@pytest.mark.needs("patterns")
def test_every_spelling_and_format_pasted_gives_the_same_glider(app):
    for text in SPELLINGS:
        app.dead_world()
        paste(app, text)
        app.world(lambda w: w.cells() == CENTRED_GLIDER, message="the glider of %r" % text)
        assert app.error_text() is None, text


@pytest.mark.needs("patterns")
def test_a_headerless_rle_file_given_at_start_is_the_first_world(driver, tmp_path):
    pattern = tmp_path / "posted.rle"
    pattern.write_text("bo$2bo$3o!\n")
    driver.start([str(pattern)])
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up world")
    assert world.cells() == CENTRED_GLIDER
    assert driver.error_text() is None


@pytest.mark.needs("patterns", "file-argument")
def test_a_compressed_file_given_at_start_is_the_first_world(driver, tmp_path):
    pattern = tmp_path / "glider.lif.gz"
    shutil.copy(os.path.join(FIXTURES, "glider-105.lif.gz"), pattern)
    driver.start([str(pattern)])
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up world")
    assert world.cells() == CENTRED_GLIDER
    assert driver.error_text() is None


@pytest.mark.needs("patterns", "drop")
def test_a_compressed_file_dropped_loads_and_a_gzip_bomb_is_refused(app):
    app.drop_file(os.path.join(FIXTURES, "glider.rle.gz"))
    app.world(lambda w: w.cells() == GLIDER_CELLS, message="the dropped glider")
    before = app.still_world()
    app.drop_file(os.path.join(FIXTURES, "bomb.rle.gz"))
    message = wait_for(app.error_text, bool, message="the error box")
    assert message.startswith("bomb.rle.gz cannot be loaded.") and "larger than 1 MiB" in message, message
    app.dismiss_error()
    wait_for(app.error_text, lambda t: not t, message="the box to close")
    assert app.still_world().cells() == before.cells()
