"""The page on any screen: the window, with the key line under it, scaled to fit the viewport and
centred, drawn at the device's resolution, and exact under the pointer or the finger at every
viewport, pixel ratio and browser zoom."""
import pytest

from test_scale import MARKER, DeviceGrid, changed_cells, press_and_expected_cell
from waiting import wait_for
from world import BLACK, SIZE, WHITE, rgb

pytestmark = pytest.mark.needs("page")

# (width, height) in CSS pixels, the device pixel ratio, and whether the screen is touched.
DEVICES = {
    "a phone, 390x844 at ratio 3": (390, 844, 3.0, True),
    "a tablet, 768x1024 at ratio 2": (768, 1024, 2.0, True),
    "a laptop, 1280x720": (1280, 720, 1.0, False),
    "a desktop, 1920x1080": (1920, 1080, 1.0, False),
    "a 4K screen, 3840x2160 at ratio 2": (3840, 2160, 2.0, False),
}
# Where presses land: a cell's corners, the middles of its edges and its middle, in device pixels.
PLACES = {
    "a cell's first device pixel": lambda g: ("device", g.first_x(10), g.first_y(20)),
    "a cell's last device pixel": lambda g: ("device", g.first_x(12) - 1, g.first_y(23) - 1),
    "a cell's top right corner": lambda g: ("device", g.first_x(31) - 1, g.first_y(7)),
    "a cell's bottom left corner": lambda g: ("device", g.first_x(70), g.first_y(65) - 1),
    "the middle of a cell's left edge": lambda g: ("device", g.first_x(88), (g.first_y(14) + g.first_y(15)) // 2),
    "the middle of a cell's bottom edge": lambda g: ("device", (g.first_x(3) + g.first_x(4)) // 2, g.first_y(90) - 1),
    "a cell's middle": lambda g: ("device", (g.first_x(60) + g.first_x(61)) // 2, (g.first_y(45) + g.first_y(46)) // 2),
    "the view's last device pixel": lambda g: ("device", g.first_x(SIZE) - 1, g.first_y(SIZE) - 1),
}
STAGE = """
    const r = document.querySelector('.stage').getBoundingClientRect(), page = document.documentElement;
    return [r.left, r.top, r.right, r.bottom, page.clientWidth, page.clientHeight, page.scrollWidth,
            page.scrollHeight, window.scrollX, window.scrollY];"""


def presses_toggle_the_cells_drawn_under_them(app, touch):
    """Each press or tap toggles the cell drawn on the device pixel under it and no other; a press
    on the marker cell after it shows when it has been handled."""
    grid = DeviceGrid(app.design, app.scale)
    send = app.tap if touch else app.press
    wrong = []
    before = app.still_world()
    for name, place in PLACES.items():
        point, cell = press_and_expected_cell(grid, place(grid))
        send(*point)
        send(*app.design.cell_centre(*MARKER))
        after = app.world(lambda w: w.colour(*MARKER) != before.colour(*MARKER), message="the marker cell")
        toggled = changed_cells(before, after)
        if toggled != {MARKER, cell}:
            wrong.append("%s: toggled %s, expected %s" % (name, sorted(toggled - {MARKER}), cell))
        before = after
    assert wrong == []


def the_window_is_whole_and_centred(app):
    left, top, right, bottom, width, height, scroll_width, scroll_height, x, y = app.script(STAGE)
    assert (scroll_width, scroll_height, x, y) == (width, height, 0, 0), "the page scrolls"
    assert left >= 0 and top >= 0 and right <= width and bottom <= height, "the window is not all in view"
    # Centred to the device pixel, and as large as fits: one way it fills the viewport but for the
    # scale's last 64th of a device pixel per design pixel.
    slack = 1 / app.device_ratio + 1e-6
    assert abs(left - (width - right)) <= slack and abs(top - (height - bottom)) <= slack, "not centred"
    filled = max((right - left) / width, (bottom - top) / height)
    assert filled > 1 - 1 / (64 * app.scale) - 0.01, "not as large as fits"


def the_world_shows_only_its_colours(app, world):
    """No smoothing: every device pixel of the world view is a cell's black or white, and each cell
    is one solid block (the reader checks every device pixel of it)."""
    assert world.complete
    shot = app.screenshot()
    view = app.design.world
    columns = range(int(view.left * app.scale) + 1, int(view.right * app.scale) - 1)
    rows = range(int(view.top * app.scale) + 1, int(view.bottom * app.scale) - 1)
    colours = {rgb(shot, c, r) for c in columns[::3] for r in rows[::3]}
    assert colours <= {BLACK, WHITE}, "colours between the cells': %s" % sorted(colours - {BLACK, WHITE})[:5]


@pytest.mark.parametrize("device", DEVICES.values(), ids=DEVICES.keys())
def test_on_every_screen_the_window_fits_whole_centred_sharp_and_exact_under_the_pointer(driver, device):
    width, height, ratio, touch = device
    driver.start(scale=ratio, device=(width, height, touch))
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    the_window_is_whole_and_centred(driver)
    the_world_shows_only_its_colours(driver, world)
    driver.dead_world()
    presses_toggle_the_cells_drawn_under_them(driver, touch)


@pytest.mark.parametrize("zoom", [1.5, 0.5], ids=["150%", "50%"])
def test_at_the_browsers_zoom_presses_toggle_the_cells_drawn_under_them(driver, zoom):
    driver.start(device=(1280, 720, False), zoom=zoom)
    assert driver.device_ratio == pytest.approx(zoom), "the browser's zoom did not take"
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    the_window_is_whole_and_centred(driver)
    driver.dead_world()
    presses_toggle_the_cells_drawn_under_them(driver, touch=False)


def test_the_window_follows_a_rotation_at_once(driver):
    driver.start(scale=3.0, device=(390, 844, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    upright = driver.scale
    driver.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 844, "height": 390, "deviceScaleFactor": 3.0, "mobile": True})
    driver.viewport = (844, 390)
    driver.measure()
    assert driver.scale != upright
    the_window_is_whole_and_centred(driver)
    driver.dead_world()
    driver.tap(*driver.design.cell_centre(42, 17))
    driver.world(lambda w: w.cells() == {(42, 17)}, message="the tapped cell alive alone")


def test_a_tap_toggles_one_cell_once_and_a_button_works_by_tap(driver):
    driver.start(scale=3.0, device=(390, 844, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    driver.tap(*driver.design.centre("ButtonResetDead"))
    driver.world(lambda w: w.population() == 0, message="an all-dead world after a tap on Dead")
    driver.tap(*driver.design.cell_centre(25, 75))
    # Emulated mouse events after the tap would toggle the cell back; the marker's tap comes after them.
    driver.tap(*driver.design.cell_centre(*MARKER))
    world = driver.world(lambda w: w.alive(*MARKER), message="the marker cell")
    assert world.cells() == {(25, 75), MARKER}
    driver.tap(*driver.design.centre("ButtonStep"))
    driver.wait_for_text("EditIterations", lambda t: t == "1")


def test_radio_items_and_the_speed_bar_work_by_touch(driver):
    driver.start(scale=3.0, device=(390, 844, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    chosen = """return Array.from(document.querySelectorAll('label.item input')).findIndex(input => input.checked);"""
    driver.tap(*driver.design.radio_item_centre("RadioGroupShow", 2))
    wait_for(lambda: driver.script(chosen), lambda index: index == 2, message="the third plot chosen by a tap")
    bar = driver.design.place("TrackBar1")
    low = driver.design.control("TrackBar1")["min"]
    assert driver.number("TrackBar1") != low
    # The thumb starts at the fast end; a finger drags it to the slow end.
    y = bar.top + bar.height / 2
    driver.drag([(bar.right - 4 - step * (bar.width - 8) / 8, y) for step in range(9)] + [(bar.left + 1, y)])
    driver.wait_for_text("TrackBar1", lambda t: int(t) == low)


def test_a_drag_on_the_world_neither_scrolls_nor_zooms_the_page_nor_toggles_a_cell(driver):
    driver.start(scale=3.0, device=(390, 844, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    world = driver.still_world()
    view = """const v = window.visualViewport;
              return [window.scrollX, window.scrollY, v.offsetLeft, v.offsetTop, v.scale];"""
    before = driver.script(view)
    driver.drag([driver.design.cell_centre(50, 10 + 8 * step) for step in range(10)])
    driver.drag([driver.design.cell_centre(90 - 8 * step, 50) for step in range(10)])
    # The page would have scrolled by now: the drag's last move has been handled with the frame after it.
    wait_for(lambda: driver.script("return new Promise(done => requestAnimationFrame(() => done(true)))"), bool)
    assert driver.script(view) == before
    # A tap after the drags shows when they have been handled: only its cell differs.
    driver.tap(*driver.design.cell_centre(*MARKER))
    after = driver.world(lambda w: w.colour(*MARKER) != world.colour(*MARKER), message="the marker cell")
    assert changed_cells(world, after) == {MARKER}
