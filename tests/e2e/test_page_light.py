"""The page light to load: a first visit fetches no more than its budget before the first picture,
compressed as it travels, and the font it brings, cut to the window's characters, holds every
character that the window and its messages show."""
import os

import pytest
from fontTools.ttLib import TTFont

from page_load import FIRST_VISIT_BUDGET, first_visit, first_visit_bytes
from test_patterns import paste
from waiting import wait_for

pytestmark = pytest.mark.needs("page")

# What the program needs before its first picture: the page, the program and the font.
FIRST_PICTURE_NEEDS = ["index.html", "game-of-life.js", "game-of-life.wasm", "LifeSans-Regular.woff2"]
# Bad patterns, each with the kind of message it brings up.
BAD_PATTERNS = [
    ("an unexpected character", "x = 3, y = 1\nb2z!\n"),
    ("an unsupported rule", "x = 1, y = 1, rule = B36/S23\no!\n"),
    ("a pattern wider than the world", "x = 200, y = 1\n200o!\n"),
    ("cells beyond the header's width", "x = 2, y = 1\n3o!\n"),
    ("no header", "#N Nothing\n"),
    ("an end missing", "x = 1, y = 1\no\n"),
]
PAGE_FAMILY = "Life Sans"

# Before the program loads: every text drawn or measured on a canvas in the page's font.
RECORD_TEXT = """
window.textsInFont = [];
for (const kind of ['CanvasRenderingContext2D', 'OffscreenCanvasRenderingContext2D']) {
    const prototype = window[kind] && window[kind].prototype;
    if (!prototype) continue;
    for (const call of ['fillText', 'strokeText', 'measureText']) {
        const original = prototype[call];
        prototype[call] = function (text, ...rest) {
            if (String(this.font).includes(%r)) textsInFont.push(String(text));
            return original.call(this, text, ...rest);
        };
    }
}
""" % PAGE_FAMILY
# The texts of the page's elements shown in its font, and the values of its text boxes.
ELEMENT_TEXTS = """
const texts = [];
for (const element of document.querySelectorAll('body *')) {
    if (!getComputedStyle(element).fontFamily.includes(arguments[0])) continue;
    for (const node of element.childNodes)
        if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) texts.push(node.textContent);
    if (element.tagName === 'INPUT' && element.type === 'text') texts.push(element.value);
}
return texts;
"""


def test_a_first_visit_fetches_at_most_its_budget_compressed_before_the_first_picture(driver):
    driver.start()
    responses = first_visit(driver.browser)
    print("\n".join("%-28s %8d on the network, %8d as used" % (r["name"], r["transfer"], r["decoded"])
                    for r in responses))
    names = [response["name"] for response in responses]
    assert [need for need in FIRST_PICTURE_NEEDS if need not in names] == []
    # The page's text and program travel compressed.
    assert [r["name"] for r in responses if r["name"].endswith((".html", ".js", ".wasm"))
            and not r["encoded"] < r["decoded"]] == []
    total = sum(first_visit_bytes(responses).values())
    assert total <= FIRST_VISIT_BUDGET, "%d bytes before the first picture" % total


def font_characters(site):
    font = TTFont(os.path.join(site, "LifeSans-Regular.woff2"))
    assert font["name"].getDebugName(1) == PAGE_FAMILY
    return {chr(code) for code in font.getBestCmap()}


def missing(texts, glyphs):
    """Each character with no glyph and a text that needs it."""
    return {c: text for text in texts for c in text if c not in glyphs and not c.isspace()}


def test_the_pages_font_holds_every_character_the_window_and_its_messages_show(driver, design):
    glyphs = font_characters(driver.config.getoption("program"))
    designed = [design.data["caption"]] + [text for control in design.data["controls"]
                                           for text in [control["caption"], control["accessible_name"]]
                                           + control["items"] if text]
    driver.start()
    driver.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_TEXT})
    driver.open(driver.link())
    assert driver.script("""return [...document.fonts].some(f => f.family.replace(/"/g, '') === arguments[0]
                                                              && f.status === 'loaded')""", PAGE_FAMILY)
    # Every plot and its captions, a run's counts, the census.
    for item in range(len(design.control("RadioGroupShow")["items"])):
        driver.click("RadioGroupShow", item)
        driver.click("ButtonResetRandom")
        driver.click("ButtonStep")
        driver.wait_for_text("EditIterations", lambda t: t == "1")
    driver.click("ButtonRun")
    driver.wait_for_text("EditIterations", lambda t: t.isdigit() and int(t) >= 30)
    driver.click("ButtonStop")
    driver.settled_iterations()
    driver.click("ButtonCountCreatures")
    shown = driver.script(ELEMENT_TEXTS, PAGE_FAMILY)
    messages = []
    for _, text in BAD_PATTERNS:
        paste(driver, text)
        messages.append(wait_for(driver.error_text, bool, message="the error box"))
        shown += driver.script(ELEMENT_TEXTS, PAGE_FAMILY)
        driver.dismiss_error()
        wait_for(driver.error_text, lambda t: not t, message="the box to close")
    drawn = driver.script("return textsInFont")
    # The recording saw the window's text (drawn a character or a text at a time): every character
    # of the visible labels' captions was drawn in the font.
    labels = "".join(c["caption"] for c in design.data["controls"] if c["kind"] == "label" and c["visible"])
    assert set(labels) - set("".join(drawn)) - {" "} == set()
    assert len(messages) == len(BAD_PATTERNS) and all(messages)
    assert missing(designed, glyphs) == {}
    assert missing(drawn, glyphs) == {}
    assert missing(shown, glyphs) == {}
    assert missing(messages, glyphs) == {}

