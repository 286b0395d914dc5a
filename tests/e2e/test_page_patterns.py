"""The page's own ways for patterns: the link with the world in it, the keys it takes from the
browser, the file input and the download, edit boxes that keep their copy and paste, and the line
that lists the keys."""
import urllib.parse

import pytest

from scenario import dead_world_with
from test_patterns import GLIDER_CELLS, GLIDER_RLE, keys_to_the_world
from waiting import wait_for

pytestmark = pytest.mark.needs("page", "patterns")

CELLS = [(20, 30), (21, 30), (22, 31), (20, 32)]
# Records whether the page took each key press from the browser.
RECORD_KEYS = """
    window.keysTaken = [];
    window.addEventListener('keydown', event => {
        if (event.ctrlKey && event.key.length === 1) window.keysTaken.push([event.key.toUpperCase(), event.shiftKey, event.defaultPrevented]);
    });"""


def plain_text_cells(text):
    """The live cells of a .cells file, from its first row and column."""
    rows = [line for line in text.splitlines() if not line.startswith("!")]
    return {(x, y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "O"}


def shifted_to_origin(cells):
    left, top = min(x for x, _ in cells), min(y for _, y in cells)
    return {(x - left, y - top) for x, y in cells}


def test_ctrl_shift_c_copies_a_link_to_the_page_that_opens_with_the_same_world(app):
    dead_world_with(app, CELLS)
    app.script(RECORD_KEYS)
    app.set_clipboard("")
    keys_to_the_world(app, "ctrl+shift+c")
    link = wait_for(app.clipboard, lambda t: t.startswith(app.link() + "#rle="), message="the link on the clipboard")
    assert app.script("return window.keysTaken") == [["C", True, True]]
    text = urllib.parse.unquote(link.split("#rle=", 1)[1])
    assert "#P 20 30" in text.splitlines()

    app.open(link)
    world = app.world(lambda w: w.cells() == set(CELLS), timeout=20, message="the link's world")
    assert world.population() == len(CELLS)
    app.wait_for_text("EditIterations", lambda t: t == "0")
    assert app.error_text() is None


def test_ctrl_o_asks_for_a_file_with_a_file_input_and_loads_it(app, tmp_path):
    pattern = tmp_path / "glider.rle"
    pattern.write_text(GLIDER_RLE)
    app.script(RECORD_KEYS)
    # The browser hands the file chooser to the test, which answers it through the file input.
    app.browser.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
    keys_to_the_world(app, "ctrl+o")
    chooser = wait_for(lambda: app.browser.find_elements("css selector", "input[type=file]"), bool,
                       message="the file input")[0]
    chooser.send_keys(str(pattern))
    app.world(lambda w: w.cells() == GLIDER_CELLS, message="the opened glider")
    assert app.script("return window.keysTaken") == [["O", False, True]]


def test_ctrl_s_saves_the_world_as_a_download_under_the_name_given(app, tmp_path):
    app.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(tmp_path)})
    dead_world_with(app, CELLS)
    app.script(RECORD_KEYS)
    keys_to_the_world(app, "ctrl+s")
    prompt = wait_for(lambda: app.alert(), bool, message="the name to save under to be asked")
    prompt.send_keys("world.cells")
    prompt.accept()
    saved = tmp_path / "world.cells"
    text = wait_for(lambda: saved.read_text() if saved.exists() else "", bool, message="the download")
    assert shifted_to_origin(plain_text_cells(text)) == shifted_to_origin(set(CELLS))
    assert app.script("return window.keysTaken") == [["S", False, True]]
    assert sorted(p.name for p in tmp_path.iterdir()) == ["world.cells"]


def test_an_edit_box_keeps_ctrl_c_and_ctrl_v_for_its_own_text(app):
    app.set_clipboard(GLIDER_RLE)
    app.click("EditDeltaPop")
    app.keys("ctrl+a", "ctrl+v")
    app.wait_for_text("EditDeltaPop", lambda t: "#N Glider" in t)
    # Events reach the program in order: once the step after the paste shows, a paste the world
    # had taken would have shown before it.
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    assert app.still_world().population() > 100
    app.set_clipboard("")
    app.click("EditDeltaPop")
    app.keys("ctrl+a", "ctrl+c")
    assert wait_for(app.clipboard, bool, message="the box's text on the clipboard") == app.read("EditDeltaPop")


def test_a_middle_click_pastes_nothing_into_the_world(app):
    # Chromium on X makes a paste event of a middle click, from X's selection, not the clipboard.
    app.set_clipboard(GLIDER_RLE)
    app.press(*app.design.cell_centre(50, 50), button=2)
    # Events reach the program in order: once the step after the click shows, a paste would have too.
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == "1")
    assert app.error_text() is None
    assert app.still_world().population() > 100


@pytest.mark.parametrize("way", ["paste", "drop"])
def test_text_over_1_mib_is_refused_and_changes_nothing(app, tmp_path, way):
    before = app.still_world()
    # A valid pattern, padded with comment lines to just over the limit.
    big = "#C " + "." * 1000 + "\n"
    text = big * (1024 * 1024 // len(big) + 1) + GLIDER_RLE
    if way == "paste":
        app.set_clipboard(text)
        keys_to_the_world(app, "ctrl+v")
    else:
        pattern = tmp_path / "big.rle"
        pattern.write_text(text)
        app.drop_file(str(pattern))
    message = wait_for(app.error_text, bool, message="the error box")
    assert "1 MiB" in message and ("big.rle" in message if way == "drop" else "clipboard" in message)
    app.dismiss_error()
    wait_for(app.error_text, lambda t: not t, message="the box to close")
    assert app.still_world().cells() == before.cells()


def test_a_line_under_the_window_lists_the_pattern_keys_and_the_window_keeps_its_size(app):
    line, form = app.script("""
        const line = document.querySelector('.keys');
        const r = line.getBoundingClientRect(), f = document.querySelector('.form').getBoundingClientRect();
        return [[line.textContent, r.top, r.height], [f.x, f.y, f.width, f.height]];""")
    text, top, height = line
    for key in ("Ctrl+V", "Ctrl+C", "Ctrl+Shift+C", "Ctrl+O", "Ctrl+S", ".cells", "drop"):
        assert key in text
    assert form == [0, 0, app.design.client_width, app.design.client_height]
    assert top >= app.design.client_height and height > 0


def test_a_new_rle_link_in_the_address_bar_loads_as_the_same_link_opened_afresh(app):
    link = app.link() + "#rle=" + urllib.parse.quote(GLIDER_RLE, safe="")
    app.open(link)
    fresh = app.world(lambda w: w.cells() == GLIDER_CELLS, timeout=20, message="the link's world opened afresh")
    app.dead_world()
    app.script("window.sameDocument = true;")
    # Typed over the address with only the fragment new, the link reaches the page loaded already.
    app.browser.get(app.link() + "#rle=" + urllib.parse.quote("x = 1, y = 1\no!", safe=""))
    app.world(lambda w: w.population() == 1, message="the first new link's world")
    app.browser.get(link)
    shown = app.world(lambda w: w.cells() == fresh.cells(), message="the second new link's world")
    assert shown.population() == len(GLIDER_CELLS)
    app.wait_for_text("EditIterations", lambda t: t == "0")
    assert app.script("return window.sameDocument === true"), "the page was loaded again"
    assert app.error_text() is None


NOTE = "return document.querySelector('.keys [aria-live=polite]').textContent"


def on_a_phone_with_a_dead_world(driver):
    driver.start(scale=3.0, device=(390, 844, True))
    driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
    driver.tap(*driver.design.centre("ButtonResetDead"))
    driver.world(lambda w: w.population() == 0, message="an all-dead world after a tap on Dead")


def test_by_touch_on_a_phone_the_lines_buttons_paste_copy_a_link_open_and_save(driver, tmp_path):
    on_a_phone_with_a_dead_world(driver)
    driver.set_clipboard(GLIDER_RLE)
    driver.tap_element(".keys [data-command=paste]")
    driver.world(lambda w: w.cells() == GLIDER_CELLS, message="the pasted glider")

    driver.set_clipboard("")
    driver.tap_element(".keys [data-command=copy-link]")
    link = wait_for(driver.clipboard, lambda t: t.startswith(driver.link() + "#rle="), message="the link copied")
    assert "#P" in urllib.parse.unquote(link)
    wait_for(lambda: driver.script(NOTE), lambda t: t == "Link copied.", message="the copy confirmed")
    # Briefly: the line is empty again after a while.
    wait_for(lambda: driver.script(NOTE), lambda t: t == "", timeout=10, message="the confirmation to go")

    pattern = tmp_path / "blinker.cells"
    pattern.write_text("!Name: Blinker\nOOO\n")
    driver.browser.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
    driver.tap_element(".keys [data-command=open]")
    chooser = wait_for(lambda: driver.browser.find_elements("css selector", "input[type=file]"), bool,
                       message="the file input")[0]
    chooser.send_keys(str(pattern))
    world = driver.world(lambda w: w.population() == 3, message="the opened blinker")
    assert shifted_to_origin(world.cells()) == {(0, 0), (1, 0), (2, 0)}

    folder = tmp_path / "downloads"
    folder.mkdir()
    driver.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(folder)})
    driver.tap_element(".keys [data-command=save]")
    prompt = wait_for(lambda: driver.alert(), bool, message="the name to save under to be asked")
    prompt.send_keys("row.cells")
    prompt.accept()
    saved = folder / "row.cells"
    text = wait_for(lambda: saved.read_text() if saved.exists() else "", bool, message="the download")
    assert shifted_to_origin(plain_text_cells(text)) == {(0, 0), (1, 0), (2, 0)}


def test_ctrl_c_is_confirmed_in_the_line_and_to_screen_readers(app):
    dead_world_with(app, CELLS)
    assert app.script(NOTE) == ""
    keys_to_the_world(app, "ctrl+c")
    wait_for(lambda: app.script(NOTE), lambda t: t == "World copied as RLE.", message="the copy confirmed")
    assert "#P 20 30" in app.clipboard()
