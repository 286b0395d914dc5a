"""The page itself, where the browser shows the program: its title and icon, the controls as real
elements at their designed places, the descriptions of what the canvas shows, and the error box."""
import os

import pytest

from waiting import wait_for

pytestmark = pytest.mark.needs("page")

ICON = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons", "io.github.lifeteam.GameOfLife-32.png")
PLACES = """
    const places = {};
    for (const node of document.querySelectorAll('button, input[aria-label], fieldset')) {
        const name = node.tagName === 'FIELDSET' ? node.querySelector('legend').textContent
                   : node.tagName === 'BUTTON' ? node.textContent : node.getAttribute('aria-label');
        const r = node.getBoundingClientRect();
        places[name] = [r.x, r.y, r.width, r.height];
    }
    return places;"""
DESCRIBED = """
    return Array.from(document.querySelectorAll('.graphic')).map(node => [
        node.getAttribute('aria-label') || node.textContent, node.getAttribute('role') === 'img', !node.hidden]);"""


def test_the_page_has_the_programs_title_and_icon_and_needs_no_special_headers(app):
    assert app.script("return document.title") == app.design.title
    status, icon = app.browser.execute_async_script("""
        const done = arguments[0];
        fetch(document.querySelector('link[rel=icon]').href)
            .then(r => r.arrayBuffer().then(b => done([r.status, Array.from(new Uint8Array(b))])));""")
    assert status == 200
    with open(ICON, "rb") as launcher_icon:
        assert bytes(icon) == launcher_icon.read(), "the icon is not the launcher's"
    # A plain static server sends no isolation headers, and the program does not need them.
    assert app.script("return self.crossOriginIsolated") is False


def test_every_windowed_control_is_a_real_element_at_its_designed_place(app):
    found = app.script(PLACES)
    for control in app.design.data["controls"]:
        if control["kind"] in ("button", "edit", "trackbar", "groupbox", "radiogroup"):
            shown = control["caption"] if control["kind"] in ("button", "groupbox", "radiogroup") \
                else control["accessible_name"]
            place = app.design.place(control["name"])
            assert found.get(shown) == [place.left, place.top, place.width, place.height], control["name"]
    bar = app.design.control("TrackBar1")
    element = app.script("""
        const bar = document.querySelector('input[aria-label="' + arguments[0] + '"]');
        return [bar.type, Number(bar.min), Number(bar.max)];""", bar["accessible_name"])
    assert element == ["range", bar["min"], bar["max"]]
    items = app.script("return Array.from(document.querySelectorAll('label.item'))"
                       ".map(label => [label.textContent, label.querySelector('input').type]);")
    assert items == [[item, "radio"] for item in app.design.control("RadioGroupShow")["items"]]


def test_labels_pictures_and_paint_boxes_are_described_while_they_show(app):
    described = {name: (image, shown) for name, image, shown in app.script(DESCRIBED)}
    graphics = [c for c in app.design.data["controls"] if c["kind"] in ("label", "image", "paintbox")]
    assert len(described) == len(graphics)
    for control in graphics:
        image = control["kind"] != "label"
        assert described[control["accessible_name"]] == (image, control["visible"]), control["name"]
    # The repeat legend shows with the population plot's first point, and so does its description.
    legend = [[c["accessible_name"], False, True] for c in graphics if not c["visible"]]
    assert legend, "the design hides no part of the legend"
    app.click("ButtonRun")
    wait_for(lambda: app.script(DESCRIBED), lambda d: all(part in d for part in legend),
             message="the legend's descriptions")
    app.click("ButtonStop")


def test_keys_that_scroll_a_page_leave_the_window_where_presses_land(app):
    # A click on a label leaves the keys to the page itself, which scrolls on them when the page
    # is larger than what the browser shows.
    app.click("Label3")
    app.keys("Next", "End", "Down", "Right")
    corner = app.script("const r = document.querySelector('canvas').getBoundingClientRect(); return [r.x, r.y];")
    assert corner == [0, 0], "the page scrolled the window away from where presses land"
    app.dead_world()
    app.click_cell(3, 5)
    app.world(lambda w: w.cells() == {(3, 5)}, message="the pressed cell alive alone")


def test_the_error_box_is_an_alert_dialog_with_the_programs_title_and_the_error_icon(driver):
    driver.start(program="fault")
    driver.click("ButtonFail")
    wait_for(driver.error_text, bool, message="the error box")
    title, role, icon = driver.script("""
        const box = document.querySelector('dialog[open]');
        const icon = box.querySelector('svg.icon').getBoundingClientRect();
        return [box.querySelector('.title').textContent, box.getAttribute('role'), icon.width * icon.height];""")
    assert (title, role) == (driver.main_design.title, "alertdialog")
    assert icon > 0, "no error icon"
