"""The page itself: its title and icon, every control at its designed place with its caption and
accessible name, the tab order, and sharp cells on a dense screen."""

import io
import os
import unittest

from PIL import Image
from selenium.webdriver.common.keys import Keys

from page import PageTest, World, wait_for

ICON = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons",
                    "io.github.lifeteam.GameOfLife-32.png")

# Controls by what they show or are called, with their places in the window: the design's places
# plus those of their groups.
PLACES = {
    "button:Run": (48, 42, 60, 25), "button:Step": (119, 42, 60, 25), "button:Stop": (191, 42, 60, 25),
    "button:Re-Paint": (78, 202, 145, 20), "button:Random": (63, 121, 70, 25),
    "button:Repeat": (159, 121, 70, 25), "button:Dead": (63, 151, 70, 25), "button:Alive": (159, 151, 70, 25),
    "button:Count Creatures": (537, 38, 138, 21),
    "input:Speed": (82, 76, 145, 25),
    "input:Iterations": (440, 133, 65, 21), "input:Population": (440, 160, 65, 21),
    "input:Delta Population": (440, 187, 65, 21), "input:Block count": (564, 71, 35, 21),
    "input:North-west short fish count": (789, 187, 35, 21),
    "fieldset: Statistics ": (312, 8, 537, 217), "fieldset: Control ": (24, 16, 257, 217),
    "fieldset: Reset ": (48, 101, 203, 89), "fieldset: Plot ": (336, 36, 185, 80),
}

COUNTS = [
    "Block count", "Vertical hot dog count", "Horizontal hot dog count", "Cross count", "Horizontal bar count",
    "Vertical bar count", "North-east wide fish count", "South-east wide fish count", "South-west wide fish count",
    "North-west wide fish count", "North-east long fish count", "South-east long fish count",
    "South-west long fish count", "North-west long fish count", "North-east short fish count",
    "South-east short fish count", "South-west short fish count", "North-west short fish count",
]
# The design's tab order: the statistics group first, then the control group, each in its own order.
TAB_ORDER = (["Population vs. Iterations", "Population", "Iterations", "Delta Population", "Count Creatures"] + COUNTS
             + ["Step", "Run", "Stop", "Speed", "Dead", "Alive", "Random", "Repeat", "Re-Paint"])


class PageLooksTest(PageTest):

    def test_the_page_has_the_programs_title_and_icon_and_needs_no_special_headers(self):
        self.assertEqual(self.driver.title, os.environ["LIFE_PROGRAM_TITLE"])
        icon = self.driver.execute_async_script("""
            const done = arguments[0];
            const link = document.querySelector('link[rel=icon]');
            fetch(link.href).then(r => r.arrayBuffer().then(b => done([r.status, Array.from(new Uint8Array(b))])));""")
        self.assertEqual(icon[0], 200)
        with open(ICON, "rb") as launcher_icon:
            self.assertEqual(bytes(icon[1]), launcher_icon.read(), "the icon is not the launcher's")
        # A plain static server sends no isolation headers, and the program does not need them.
        self.assertFalse(self.driver.execute_script("return self.crossOriginIsolated"))

    def test_every_control_is_a_real_element_at_its_designed_place_with_its_caption(self):
        found = self.driver.execute_script("""
            const places = {};
            for (const node of document.querySelectorAll('button, input[aria-label], fieldset')) {
                const name = node.tagName === 'FIELDSET' ? node.querySelector('legend').textContent
                           : node.tagName === 'BUTTON' ? node.textContent : node.getAttribute('aria-label');
                const r = node.getBoundingClientRect();
                places[node.tagName.toLowerCase() + ':' + name] = [r.x, r.y, r.width, r.height];
            }
            return places;""")
        for control, place in PLACES.items():
            self.assertIn(control, found)
            self.assertEqual(tuple(found[control]), place, control)
        bar = self.element('input[aria-label="Speed"]')
        self.assertEqual((bar.get_attribute("type"), bar.get_attribute("min"), bar.get_attribute("max")),
                         ("range", "0", "200"))
        items = self.driver.execute_script("""
            return Array.from(document.querySelectorAll('label.item'))
                .map(label => [label.textContent, label.querySelector('input').type]);""")
        self.assertEqual(items, [["Population vs. Iterations", "radio"], ["New Pop vs. Old Pop", "radio"],
                                 ["New dPop vs. Old dPop", "radio"]])

    def test_the_boxes_take_typing_and_carry_the_desktops_accessible_names(self):
        boxes = self.driver.execute_script("""
            return Array.from(document.querySelectorAll('input[type=text]'))
                .map(box => [box.getAttribute('aria-label'), box.readOnly]);""")
        names = ["Iterations", "Population", "Delta Population"] + COUNTS
        self.assertEqual(sorted(boxes), sorted([name, False] for name in names))

    def described(self):
        """The elements that tell screen readers about the canvas's labels, pictures and paint boxes:
        (kind, name, shown)."""
        return [tuple(entry) for entry in self.driver.execute_script("""
            return Array.from(document.querySelectorAll('.graphic')).map(node => [
                node.getAttribute('role') === 'img' ? 'image' : 'text',
                node.getAttribute('aria-label') || node.textContent, !node.hidden]);""")]

    def test_labels_pictures_and_paint_boxes_are_described_for_screen_readers(self):
        described = self.described()
        # 11 labels, 18 legend pictures and 3 paint boxes.
        self.assertEqual(len(described), 32)
        for expected in [("text", "Slow", True), ("text", "Delta Population", True),
                         ("text", "Population Repeats", False), ("image", "Picture of a block", True),
                         ("image", "Picture of a south-west long fish", True), ("image", "World", True),
                         ("image", "Population plot", True), ("image", "Phase plot", True)]:
            self.assertIn(expected, described)
        # The plot's legend appears with the population plot's first point, and so does its description.
        self.click(24 + 24 + 30, 16 + 26 + 12)
        wait_for(lambda: ("text", "Population Repeats", True) in self.described(), message="the legend's description")
        self.click(24 + 167 + 30, 16 + 26 + 12)

    def test_tab_moves_through_the_controls_in_the_designs_order(self):
        seen = []
        for _ in TAB_ORDER:
            self.press_keys(Keys.TAB)
            seen.append(self.driver.execute_script("""
                const node = document.activeElement;
                if (node.type === 'radio') return node.parentNode.textContent;
                return node.getAttribute('aria-label') || node.textContent;"""))
        self.assertEqual(seen, TAB_ORDER)

    def test_the_speed_bar_thumb_is_as_long_across_the_track_as_designed(self):
        left, top, width, height = PLACES["input:Speed"]
        bar = self.element('input[aria-label="Speed"]')
        bar.click()
        self.press_keys(Keys.END)
        wait_for(lambda: bar.get_attribute("value") == "200", message="Fast")
        at_fast = self.screenshot()
        self.press_keys(Keys.HOME)
        wait_for(lambda: bar.get_attribute("value") == "0", message="Slow")
        at_slow = self.screenshot()
        # What differs in the bar's right half between the two is the thumb at Fast.
        rows = [y for y in range(top, top + height)
                if any(at_fast.getpixel((x, y)) != at_slow.getpixel((x, y))
                       for x in range(left + width // 2, left + width))]
        self.assertEqual(rows[-1] - rows[0] + 1, 10, "the thumb's rows across the track: %s" % rows)

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")


class DenseScreenTest(PageTest):
    SCALE = 2

    def test_at_a_device_pixel_ratio_of_two_each_cell_is_a_sharp_8_by_8_square(self):
        world = self.wait_for_first_world()
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        self.assertEqual(shot.size, (2 * self.WIDTH, 2 * self.HEIGHT))
        pixels = shot.load()
        wrong = []
        for x in range(World.SIZE):
            for y in range(World.SIZE):
                left, top = 2 * (World.LEFT + 4 * x), 2 * (World.TOP + 4 * y)
                for p in range(64):
                    if pixels[left + p % 8, top + p // 8] != world.colour(x, y):
                        wrong.append((x, y))
                        break
        self.assertEqual(wrong[:5], [], "%d cells are not sharp squares of their colour" % len(wrong))


if __name__ == "__main__":
    unittest.main()
