"""The page by finger on a phone: the browser's pinch zoom and pan work over the world as over any
page, a tap at any zoom toggles the cell drawn under the finger and a pinch or a pan toggles none,
and the controls and the line's buttons work by tap at the zoom a person uses for them."""
import math

import pytest

from test_scale import DeviceGrid, press_and_expected_cell
from waiting import Timeout, wait_for
from world import BLACK, WHITE, rgb

pytestmark = pytest.mark.needs("page")

RATIO = 3.0
PHONES = {"upright, 390x844": (390, 844), "on its side, 844x390": (844, 390)}
# Where taps land around the cell (c, r) at the screen's middle: corners, edges' middles and a
# middle of cells near it, in device pixels of the page.
PLACES = {
    "a cell's first device pixel": lambda g, c, r: ("device", g.first_x(c - 2), g.first_y(r - 2)),
    "a cell's last device pixel": lambda g, c, r: ("device", g.first_x(c + 3) - 1, g.first_y(r - 1) - 1),
    "a cell's top right corner": lambda g, c, r: ("device", g.first_x(c - 1) - 1, g.first_y(r + 2)),
    "a cell's bottom left corner": lambda g, c, r: ("device", g.first_x(c + 2), g.first_y(r + 3) - 1),
    "the middle of a cell's left edge": lambda g, c, r: ("device", g.first_x(c), (g.first_y(r - 1) + g.first_y(r)) // 2),
    "the middle of a cell's bottom edge": lambda g, c, r: ("device", (g.first_x(c - 1) + g.first_x(c)) // 2,
                                                           g.first_y(r + 2) - 1),
    "a cell's middle": lambda g, c, r: ("device", (g.first_x(c + 1) + g.first_x(c + 2)) // 2,
                                        (g.first_y(r) + g.first_y(r + 1)) // 2),
}
# The zoom the docs name for the controls, and the smallest target a finger is given there.
CONTROL_ZOOM = 5
FINGER = 40


def on_a_phone(driver, size):
    driver.start(scale=RATIO, device=(*size, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")


def pinched_to(driver, point, start, end, least):
    """Pinches at a point of the client area; the zoom it settles at, at least `least`."""
    driver.pinch(*point, start, end)
    zoom = driver.settled_zoom()
    assert zoom[0] >= least, "the pinch zoomed the page to %.2f" % zoom[0]
    return zoom


def screen_pixel(driver, point):
    """The screen's colour under a point of the client area, as the pinch zoom shows it."""
    x, y = driver.screen_point(*point)
    return rgb(driver.page_screenshot(), math.floor(x * driver.device_ratio), math.floor(y * driver.device_ratio))


@pytest.mark.parametrize("size", PHONES.values(), ids=PHONES.keys())
def test_zoomed_in_a_tap_toggles_the_cell_under_the_finger_and_pinches_and_pans_toggle_none(driver, size):
    on_a_phone(driver, size)
    driver.dead_world()
    driver.wait_for_text("EditPopulation", lambda t: t == "0")
    pinched_to(driver, driver.design.cell_centre(50, 50), start=30, end=200, least=5)
    middle = (40, 60)
    zoom = driver.show_in_middle(*driver.design.cell_centre(*middle))
    grid = DeviceGrid(driver.design, driver.scale)
    toggled, wrong = set(), []
    for name, place in PLACES.items():
        point, cell = press_and_expected_cell(grid, place(grid, *middle))
        assert screen_pixel(driver, point) == BLACK, "%s: the dead cell does not show under the finger" % name
        driver.tap(*point)
        # The cell drawn under the finger comes alive there, on the zoomed screen.
        try:
            wait_for(lambda: screen_pixel(driver, point), lambda colour: colour == WHITE, timeout=5,
                     message="the tapped cell to show alive")
        except Timeout as failure:
            wrong.append("%s: %s" % (name, failure))
        toggled.add(cell)
    assert wrong == []
    # A pan moves the zoomed page under the finger and toggles nothing.
    driver.pan([driver.design.cell_centre(middle[0] + 3 - step, middle[1] + 3 - step) for step in range(7)])
    panned = driver.settled_zoom()
    assert panned[1:] != zoom[1:], "the finger did not pan the zoomed page"
    pinched_to(driver, driver.design.cell_centre(*middle), start=360, end=20, least=1)
    wait_for(driver.zoom, lambda z: z[0] == 1, message="the page back at its own size")
    driver.world(lambda w: w.cells() == toggled, message="the tapped cells alive alone")
    assert driver.read("EditPopulation") == "0"


TARGETS = """
    return Array.from(document.querySelectorAll(arguments[0])).map(node => {
        const r = node.getBoundingClientRect();
        return [node.getAttribute('aria-label') || node.textContent.trim(), r.width, r.height];
    });"""


def test_pinched_in_about_five_times_the_controls_and_the_lines_buttons_work_by_tap(driver):
    on_a_phone(driver, PHONES["upright, 390x844"])
    zoom = pinched_to(driver, driver.design.centre("ButtonResetDead"), start=30, end=150, least=CONTROL_ZOOM - 2)[0]
    assert zoom <= CONTROL_ZOOM + 3, "the pinch zoomed the page to %.2f" % zoom
    for selector, least in (("button.control", FINGER * zoom / CONTROL_ZOOM), (".keys button", FINGER * zoom / CONTROL_ZOOM)):
        sizes = [(name, round(w * zoom), round(h * zoom)) for name, w, h in driver.script(TARGETS, selector)]
        print(selector, sizes)
        assert [s for s in sizes if min(s[1:]) < least] == [], "targets under a finger's size"
    driver.show_in_middle(*driver.design.centre("ButtonResetDead"))
    driver.tap(*driver.design.centre("ButtonResetDead"))
    driver.wait_for_text("EditPopulation", lambda t: t == "0")
    driver.show_in_middle(*driver.design.centre("ButtonStep"))
    driver.tap(*driver.design.centre("ButtonStep"))
    driver.wait_for_text("EditIterations", lambda t: t == "1")
    item = driver.design.radio_item_centre("RadioGroupShow", 1)
    driver.show_in_middle(*item)
    driver.tap(*item)
    chosen = "return Array.from(document.querySelectorAll('label.item input')).findIndex(input => input.checked);"
    wait_for(lambda: driver.script(chosen), lambda index: index == 1, message="the second plot chosen by a tap")
    driver.script("document.querySelector('.keys [data-command=copy-link]').scrollIntoView({block: 'center'})")
    driver.settled_zoom()
    driver.set_clipboard("")
    driver.tap_element(".keys [data-command=copy-link]")
    wait_for(driver.clipboard, lambda t: "#rle=" in t, message="the link copied by a tap")
