"""Presses on a scaled screen land in the cell drawn under the pointer, to the device pixel where
the pointer moves in device pixels, and in the cell under the point at any fraction of a pixel; the
picture's text is drawn at the screen's resolution."""
import math
from fractions import Fraction

import pytest

from test_patterns import GLIDER_CELLS, GLIDER_RLE, paste
from waiting import wait_for
from world import SIZE

# A press on this cell follows each case's press; once it shows, the case's press has been handled.
MARKER = (50, 50)


class DeviceGrid:
    """The world view's cells in device pixels, as ShownWorld reads them: cell c covers the device
    pixels from ceil(its left edge x scale) up to ceil(its right edge x scale)."""

    def __init__(self, design, scale):
        self.world, self.cell, self.scale = design.world, design.CELL, Fraction(scale)

    def edge(self, origin, c):
        return math.ceil((origin + self.cell * c) * self.scale)

    def first_x(self, c):
        return self.edge(self.world.left, c)

    def first_y(self, c):
        return self.edge(self.world.top, c)

    def cell_of(self, device, origin):
        for c in range(SIZE):
            if self.edge(origin, c) <= device < self.edge(origin, c + 1):
                return c
        return None

    def logical(self, device):
        """A point inside the device pixel, in logical pixels, as the drivers take it."""
        return float((device + Fraction(1, 2)) / self.scale)


# Each case: where to press, as device pixels (x, y) on the grid of the scale; or, for the design
# pixels the cases give as halves, logical pixels the driver turns into device pixels itself.
CASES = {
    "the first device pixel of a cell": lambda g: ("device", g.first_x(10), g.first_y(20)),
    "the last device pixel of a cell": lambda g: ("device", g.first_x(11) - 1, g.first_y(21) - 1),
    "the view's first device pixel": lambda g: ("device", g.first_x(0), g.first_y(0)),
    "the view's last device column": lambda g: ("device", g.first_x(SIZE) - 1, g.first_y(30) + 1),
    "the view's last device row": lambda g: ("device", g.first_x(30) + 1, g.first_y(SIZE) - 1),
    "the view's last device pixel": lambda g: ("device", g.first_x(SIZE) - 1, g.first_y(SIZE) - 1),
    "one device pixel right of the view": lambda g: ("device", g.first_x(SIZE), g.first_y(40)),
    "one device pixel below the view": lambda g: ("device", g.first_x(40), g.first_y(SIZE)),
    "half a design pixel left of the view": lambda g: ("logical", g.world.left - 0.5, g.world.top + 42.5),
    "half a design pixel above the view": lambda g: ("logical", g.world.left + 42.5, g.world.top - 0.5),
}


def press_and_expected_cell(grid, case):
    kind, x, y = case
    if kind == "device":
        device = (x, y)
        point = (grid.logical(x), grid.logical(y))
    else:
        device = (math.floor(x * grid.scale), math.floor(y * grid.scale))
        point = (x, y)
    column, row = grid.cell_of(device[0], grid.world.left), grid.cell_of(device[1], grid.world.top)
    return point, (column, row) if column is not None and row is not None else None


def changed_cells(before, after):
    return {(x, y) for x in range(SIZE) for y in range(SIZE) if before.colour(x, y) != after.colour(x, y)}


def wrongly_toggled(driver, presses, marker):
    """Presses each point, then the marker cell; what each press toggled where it was not the
    cell expected (None: none)."""
    wrong = []
    before = driver.still_world()
    for name, point, cell in presses:
        assert cell != marker
        driver.press(*point)
        driver.click_cell(*marker)
        after = driver.world(lambda w: w.colour(*marker) != before.colour(*marker), message="the marker cell")
        expected = {marker} | ({cell} if cell else set())
        toggled = changed_cells(before, after)
        if toggled != expected:
            wrong.append("%s: toggled %s, expected %s" % (name, sorted(toggled - {marker}), cell))
        before = after
    return wrong


@pytest.mark.needs("scale", "device-presses")
@pytest.mark.parametrize("scale", [1.5, 2.0])
def test_presses_on_a_scaled_screen_toggle_the_cell_drawn_under_the_pointer(driver, scale):
    driver.start_with_first_world(scale=scale)
    grid = DeviceGrid(driver.design, scale)
    presses = [(name, *press_and_expected_cell(grid, place(grid))) for name, place in CASES.items()]
    assert wrongly_toggled(driver, presses, MARKER) == []


# Presses at fractions of a design pixel from the world view's top left corner, and the cell under
# each: column floor(x / 4), row floor(y / 4), at every scale.
FRACTIONS = [
    ("three quarters into the first cell", (3.75, 3.75), (0, 0)),
    ("a hundredth before the second column", (3.99, 1), (0, 0)),
    ("a hundredth into the second column", (4.01, 1), (1, 0)),
    ("the middle of the view, past half a pixel", (200.5, 203.9), (50, 50)),
    ("the last quarter of the view's last pixel", (399.75, 399.75), (99, 99)),
]


@pytest.mark.needs("scale", "exact-presses")
@pytest.mark.parametrize("scale", [1.0, 1.5, 2.0])
def test_presses_at_fractions_of_a_design_pixel_toggle_the_cell_under_them(driver, scale):
    driver.start_with_first_world(scale=scale)
    world = driver.design.world
    presses = [(name, (world.left + x, world.top + y), cell) for name, (x, y), cell in FRACTIONS]
    assert wrongly_toggled(driver, presses, (70, 20)) == []


@pytest.mark.needs("scale", "patterns", "close")
@pytest.mark.parametrize("scale", [1.5, 2.0])
def test_on_a_scaled_screen_keys_the_clipboard_and_closing_work_as_at_scale_one(driver, scale):
    driver.start_with_first_world(scale=scale)
    driver.dead_world()
    driver.wait_for_text("EditPopulation", lambda t: t == "0")
    # Tab from Re-Paint, the last stop, to the world view; its cursor starts on (0, 0).
    driver.click("ButtonRePaint")
    driver.keys("Tab", "Right", "Down", "space", "ctrl+Right", "Return", "ctrl+c")
    text = wait_for(driver.clipboard, lambda t: t.strip().endswith("!"), message="the world's RLE on the clipboard")
    lines = text.splitlines()
    assert "#P 1 1" in lines and "x = 11, y = 1, rule = B3/S23:T100,100" in lines
    # Once the focus has left, the cursor's frame is gone and every cell shows whole.
    driver.keys("Tab")
    driver.world(lambda w: w.cells() == {(1, 1), (11, 1)}, message="the two cells toggled by keys")
    paste(driver, GLIDER_RLE)
    driver.world(lambda w: w.cells() == GLIDER_CELLS, message="the pasted glider")
    assert driver.close() == 0


def design_pixel_blocks(shot, rect, scale):
    """The device pixels of each design pixel of the rectangle, as ShownWorld reads them: a copy of
    a picture drawn at one device pixel per design pixel shows each of these blocks in one colour."""
    pixels = shot.load()

    def span(p):
        return range(math.ceil(p * scale), math.ceil((p + 1) * scale))
    for x in range(rect.left, rect.right):
        for y in range(rect.top, rect.bottom):
            yield [pixels[c, r] for c in span(x) for r in span(y)]


def mixed_and_inked(shot, rect, scale):
    """Of the design pixels of the rectangle shown by more than one device pixel, how many show
    more than one colour, and how many show anything but its background (its most common colour)."""
    blocks = [block for block in design_pixel_blocks(shot, rect, scale) if len(block) > 1]
    counts = {}
    for block in blocks:
        for pixel in block:
            counts[pixel] = counts.get(pixel, 0) + 1
    background = max(counts, key=counts.get)
    mixed = sum(1 for block in blocks if len(set(block)) > 1)
    inked = sum(1 for block in blocks if any(pixel != background for pixel in block))
    return mixed, inked


@pytest.mark.needs("scale")
@pytest.mark.parametrize("scale", [1.5, 2.0])
def test_the_pictures_text_is_drawn_at_the_screens_resolution_and_cells_stay_solid(driver, scale):
    driver.start_with_first_world(scale=scale)
    design = driver.design
    driver.click("RadioGroupShow", item=2)
    driver.click("ButtonRun")
    driver.wait_for_text("EditIterations", lambda t: int(t) >= 2)
    driver.click("ButtonStop")
    driver.settled_iterations()
    world = driver.still_world()
    assert world.complete, "a cell of the world view is not one solid block"
    shot = driver.screenshot()
    # Text copied from a picture at one device pixel per design pixel shows no design pixel in two
    # colours; glyphs drawn at the screen's resolution have edges inside most of the pixels they ink.
    blocky = {}
    labels = [name for name in design.names_of_kind("label") if design.control(name)["visible"]]
    for name in labels:
        mixed, inked = mixed_and_inked(shot, design.place(name), driver.scale)
        if inked == 0 or 2 * mixed < inked:
            blocky[name] = (mixed, inked)
    # The phase plot's captions; its axes and points are whole design pixels.
    mixed, inked = mixed_and_inked(shot, design.place("PaintBoxPhasePopPop"), driver.scale)
    if mixed < 40:
        blocky["PaintBoxPhasePopPop"] = (mixed, inked)
    assert len(labels) >= 5
    assert blocky == {}, "design pixels shown in two colours, of those inked"
