"""The page as an app: installable from its manifest, and working with the server gone once its
service worker has kept the site."""
import shutil

import pytest

from test_patterns import GLIDER_CELLS, GLIDER_RLE
from waiting import wait_for

pytestmark = pytest.mark.needs("page")

CACHES = """
    const done = arguments[arguments.length - 1];
    caches.keys().then(done);"""
MANIFEST = """
    const done = arguments[arguments.length - 1];
    fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json()).then(done);"""
ICON_SIZES = """
    const done = arguments[arguments.length - 1];
    Promise.all(arguments[0].map(src => new Promise(loaded => {
        const image = new Image();
        image.onload = () => loaded([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => loaded(null);
        image.src = src;
    }))).then(done);"""


def test_the_manifest_makes_the_page_an_installable_app(app):
    manifest = app.browser.execute_async_script(MANIFEST)
    assert manifest["name"] == app.design.title
    assert manifest["short_name"] and manifest["start_url"] and manifest["display"] == "standalone"
    assert manifest["background_color"] and manifest["theme_color"]
    icons = {icon["sizes"]: icon["src"] for icon in manifest["icons"]}
    assert set(icons) == {"192x192", "512x512"}
    sizes = app.browser.execute_async_script(ICON_SIZES, [icons["192x192"], icons["512x512"]])
    assert sizes == [[192, 192], [512, 512]]
    parsed = app.browser.execute_cdp_cmd("Page.getAppManifest", {})
    assert parsed.get("errors", []) == []
    # Chromium's own check of what installing needs: manifest, icons, service worker.
    installability = lambda: app.browser.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    assert wait_for(installability, lambda errors: errors == [], message="no installability errors") == []


def test_with_the_server_gone_the_page_starts_steps_and_opens_a_link(app, tmp_path):
    app.wait_until_kept_offline()
    app.stop_server()
    app.open(app.link())
    app.dead_world()
    app.click_cell(20, 20)
    app.click_cell(21, 20)
    app.click_cell(22, 20)
    app.world(lambda w: w.cells() == {(20, 20), (21, 20), (22, 20)}, message="the blinker drawn")
    app.click("ButtonStep")
    app.world(lambda w: w.cells() == {(21, 19), (21, 20), (21, 21)}, message="the blinker stepped")
    glider = tmp_path / "glider.rle"
    glider.write_text(GLIDER_RLE)
    app.open(app.link(str(glider)))
    app.world(lambda w: w.cells() == GLIDER_CELLS, message="the link's glider")
    assert app.script("return navigator.serviceWorker.controller !== null"), "the worker did not serve the page"


def test_a_new_build_reaches_the_page_on_the_next_load_and_its_cache_replaces_the_old(driver, tmp_path):
    site = tmp_path / "site"
    shutil.copytree(driver.config.getoption("program"), site)
    driver.start(folder=str(site))
    driver.wait_until_kept_offline()
    [kept] = driver.browser.execute_async_script(CACHES)
    # A new build: another page, and so another fingerprint in its worker's cache name.
    page = (site / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(page.replace("<title>", "<!-- the next build --><title>"), encoding="utf-8")
    worker = (site / "service-worker.js").read_text(encoding="utf-8")
    assert kept in worker
    (site / "service-worker.js").write_text(worker.replace(kept, "game-of-life-nextbuild"), encoding="utf-8")
    driver.open(driver.link())
    assert "the next build" in driver.browser.page_source
    wait_for(lambda: driver.browser.execute_async_script(CACHES), lambda names: names == ["game-of-life-nextbuild"],
             message="the new build's cache alone")
