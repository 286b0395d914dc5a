"""The window as a person who cannot see the screen meets it: with a real screen reader (Orca)
running, what it speaks for each stop of the tab order, for each move and toggle in the world,
for the results of Step and Count Creatures, and how soon it speaks during a run."""
import re
import time

import pytest

from waiting import wait_for

pytestmark = pytest.mark.needs("screen_reader")

# A key is heard this soon, whatever the program is doing.
SPOKEN_WITHIN = 1.0
SPEED = "TrackBar1"
COUNTERS = re.compile(r"Iterations (\d+), population (\d+)")
HINT = "Arrows move"


@pytest.fixture
def reader(driver):
    """The screen reader, then the program: the reader has found the window once it speaks its name."""
    orca = driver.start_screen_reader()
    driver.start_with_first_world()
    orca.wait_spoken(re.escape(driver.design.title), 20, "Orca to speak the window's title")
    return orca


def numbers(texts):
    return [int(n) for text in texts for n in re.findall(r"\d+", text)]


def heard_after(app, reader, key, expected):
    """Presses the key; the first utterance after it that matches expected, within the deadline."""
    reader.mark()
    app.keys(key)
    return reader.wait_spoken(expected, SPOKEN_WITHIN, "%r spoken after %s" % (expected, key)).text


def cell_after(app, reader, key, column, row, state):
    return heard_after(app, reader, key, r"^Column %d, row %d, %s\.?$" % (column, row, state))


def enter_world(driver, reader):
    app = driver
    """Tab from the last control into the world; what the reader says on the way in."""
    app.click("ButtonRePaint")
    reader.mark()
    app.keys("Tab")
    return reader.wait_heard(lambda texts: any(HINT in t for t in texts), SPOKEN_WITHIN, "the world's hint")


def test_a_whole_tab_cycle_names_every_stop_and_reads_each_value_whole(driver, reader):
    app = driver
    app.click("ButtonStep")  # Iterations 1: a single digit, which the reader once left out
    app.wait_for_text("EditIterations", lambda t: t == "1")
    values = {name: app.read(name) for name in app.design.edits() + [SPEED]}
    assert values["EditBlockCount"] == "" and values["EditPopulation"] != ""
    enter_world(app, reader)
    for name in app.design.tab_chain():
        said = app.design.accessible_name(name)
        value = values.get(name, "")
        reader.mark()
        app.keys("Tab")
        heard = reader.wait_heard(lambda texts: said in " ".join(texts) and str(value) in numbers_as_text(texts),
                                  SPOKEN_WITHIN, "%s named and its value %r spoken" % (name, value))
        if name != app.design.WORLD:
            # Whole: no part of the value, and nothing left over from the stop before.
            assert set(numbers(heard)) <= ({int(value)} if value else set()), "%s read as %r" % (name, heard)


def numbers_as_text(texts):
    return " ".join(str(n) for n in numbers(texts)).split() + [""]


def test_each_move_and_toggle_in_the_world_is_spoken_with_its_cell_and_state(driver, reader):
    app = driver
    app.dead_world()
    entered = enter_world(app, reader)
    assert any("World" in t for t in entered), entered
    assert any(re.match(r"Column 0, row 0, dead", t) for t in entered), entered
    for key, column, row, state in (("Right", 1, 0, "dead"), ("Left", 0, 0, "dead"), ("Left", 99, 0, "dead"),
                                    ("Up", 99, 99, "dead"), ("ctrl+Down", 99, 9, "dead"), ("Home", 0, 9, "dead"),
                                    ("space", 0, 9, "alive"), ("End", 99, 9, "dead"), ("Return", 99, 9, "alive"),
                                    ("ctrl+Right", 9, 9, "dead"), ("ctrl+Left", 99, 9, "alive"),
                                    ("space", 99, 9, "dead")):
        cell_after(app, reader, key, column, row, state)
    # Where Am I (the keypad's Enter) reads the focused cell and, where the reader counts the grid's
    # own rows and columns (not the page's, which holds only the focused cell's), its place in it.
    reader.mark()
    app.keys("KP_Enter")
    reader.wait_heard(lambda texts: "Column 99, row 9, dead." in texts and (
                      "grid-place" not in app.capabilities or
                      any("column 100 of 100" in t and "row 10 of 100" in t for t in texts)),
                      SPOKEN_WITHIN, "Where Am I to read the focused cell")
    # Flat review's current line (the keypad's 8) is the cell too, where the reader reviews the
    # target's window (Orca 43 in Chromium reviews the browser's own bars instead).
    if "flat-review" in app.capabilities:
        heard_after(app, reader, "KP_Up", r"^Column 99, row 9, dead\.?$")
    assert sum(HINT in t for t in reader.spoken_texts()) == 1, "the hint is said once, on entering"


def set_speed(app, position):
    """Presses the speed bar's Fast end, then moves it by keys to the position (a page is two)."""
    bar = app.design.place(SPEED)
    app.press(bar.right - 1, bar.top + bar.height / 2)
    fast = app.design.control(SPEED)["max"]
    app.wait_for_text(SPEED, lambda t: t == str(fast))
    if position != fast:
        app.keys("Home", *["Next"] * (position // 2))
        app.wait_for_text(SPEED, lambda t: t == str(position))


def answer_times(app, name, count):
    """The seconds each of count reads of a box through the accessibility bus took."""
    times = []
    for _ in range(count):
        started = time.monotonic()
        app.read(name)
        times.append(time.monotonic() - started)
    return times


# Below Fast the speed bar is set by keys after a press on it; in a page the press leaves Orca in
# its browse mode, which keeps those keys for itself (the page's own scenarios Tab to the bar).
BY_KEYS = pytest.mark.needs("reader_keys_after_press")


@pytest.mark.parametrize("position", [200, pytest.param(100, marks=BY_KEYS), pytest.param(0, marks=BY_KEYS)],
                         ids=["fast", "speed_100", "slow"])
def test_during_a_run_every_key_is_heard_and_stop_ends_it_within_a_second(driver, reader, position):
    app = driver
    set_speed(app, position)
    app.click("ButtonStep")
    heard_after(app, reader, "Tab", r"^Run push button")
    reader.mark()
    since_run = len(reader.spoken_texts())
    app.keys("space")
    started = app.number("EditIterations")
    app.wait_for_text("EditIterations", lambda t: int(t) > started + 5, timeout=5)
    slowest = max(answer_times(app, "EditIterations", 10))
    assert slowest < 0.1, "a read of the accessibility bus took %.3f s during the run" % slowest
    heard_after(app, reader, "Tab", r"^Stop push button")
    told = COUNTERS.search(heard_after(app, reader, "space", COUNTERS.pattern))
    # The run ended where the reader says it did, and nothing was said while it went on.
    app.wait_for_text("EditIterations", lambda t: t == told.group(1), timeout=SPOKEN_WITHIN)
    assert app.read("EditPopulation") == told.group(2)
    # Nothing was told while the run went on, and Stop told it once.
    app.wait_for_text("EditIterations", lambda t: t == told.group(1), timeout=SPOKEN_WITHIN)
    assert sum(bool(COUNTERS.search(t)) for t in reader.spoken_texts()[since_run:]) == 1


def census_said(app):
    """What the census boxes hold, as the reader is to tell it: each creature found with its number."""
    found = []
    for name in app.design.edits():
        said = app.design.accessible_name(name)
        if said.endswith(" count") and app.read(name) not in ("", "0"):
            found.append("%s %s" % (said[: -len(" count")].lower(), app.read(name)))
    return "Counted: " + (", ".join(found) if found else "no creatures")


def test_the_results_of_step_and_count_creatures_are_told_without_moving_the_focus(driver, reader):
    app = driver
    app.click("ButtonResetDead")
    reader.wait_spoken(r"Iterations 0, population 0\b", SPOKEN_WITHIN, "the counters after a reset")
    app.click("ButtonResetRandom")
    app.click("ButtonStep")
    reader.wait_spoken(r"Iterations 1, population \d+", SPOKEN_WITHIN, "the counters after Step")
    reader.mark()
    app.keys("space")  # Step again, by keyboard
    told = COUNTERS.search(reader.wait_spoken(COUNTERS.pattern, SPOKEN_WITHIN, "the counters after Step").text)
    assert told.group(1) == "2"
    app.wait_for_text("EditIterations", lambda t: t == "2")
    assert app.read("EditPopulation") == told.group(2)
    app.click("ButtonCountCreatures")
    heard = reader.wait_spoken("Counted: ", SPOKEN_WITHIN, "the census after Count Creatures").text
    app.wait_for_text("EditBlockCount", lambda t: t != "")
    assert heard[heard.index("Counted: "):].rstrip(".") == census_said(app)
    # The focus stayed on the button: Where Am I names it.
    reader.mark()
    app.keys("KP_Enter")
    reader.wait_spoken("Count Creatures", SPOKEN_WITHIN, "Where Am I on the Count Creatures button")

    # A reset and a count while a run goes on tell nothing; Stop tells where the run stopped, once.
    app.click("ButtonRun")
    since_run = len(reader.spoken_texts())
    app.wait_for_text("EditIterations", lambda t: int(t) > 5, timeout=5)
    app.click("ButtonResetDead")
    app.wait_for_text("EditPopulation", lambda t: t == "0")
    app.click("ButtonCountCreatures")
    app.click("ButtonStop")
    stopped = COUNTERS.search(reader.wait_spoken(COUNTERS.pattern, SPOKEN_WITHIN, "the counters after Stop").text)
    assert stopped.group(2) == "0"
    app.wait_for_text("EditIterations", lambda t: t == stopped.group(1), timeout=SPOKEN_WITHIN)
    told = [t for t in reader.spoken_texts()[since_run:] if COUNTERS.search(t) or "Counted: " in t]
    assert len(told) == 1, told


@pytest.mark.needs("patterns")
def test_every_move_of_the_speed_bar_is_spoken_whether_the_user_or_the_program_moves_it(driver, reader):
    app = driver
    set_speed(app, app.design.control(SPEED)["max"])
    for key, position in (("Home", 0), ("Next", 2), ("Right", 3)):
        heard_after(app, reader, key, r"^%d\.?$" % position)
    # A pasted pattern is a reset, which puts the bar back at Fast while it keeps the focus.
    app.set_clipboard("x = 3, y = 1\n3o!\n")
    heard_after(app, reader, "ctrl+v", r"^%d\.?$" % app.design.control(SPEED)["max"])
    heard_after(app, reader, "Prior", r"^%d\.?$" % (app.design.control(SPEED)["max"] - 2))
