"""The error box in the browser, on a small window whose Fail button throws from its handler."""

import os
import unittest

from selenium.webdriver.common.keys import Keys

from page import PageTest, wait_for

FAIL = (10 + 40, 10 + 12)
COUNT = (10 + 40, 50 + 12)
TITLE = os.environ["LIFE_PROGRAM_TITLE"]
MESSAGE = "The handler failed on purpose."


class ErrorBoxTest(PageTest):
    # Room around the small window for the box, which the page centres.
    WIDTH, HEIGHT = 640, 480

    def box_open(self):
        return self.driver.execute_script(
            "const box = document.querySelector('dialog'); return box !== null && box.open;")

    def test_an_exception_in_a_handler_shows_the_modal_error_box_while_the_program_goes_on(self):
        wait_for(lambda: (self.number("Ticks") or 0) > 0, message="the timer to tick")
        self.click(*FAIL)
        wait_for(self.box_open, message="the error box")
        dialog = self.element("dialog")
        self.assertEqual(dialog.find_element("css selector", ".title").text, TITLE)
        self.assertEqual(dialog.find_element("css selector", ".message").text, MESSAGE)
        self.assertTrue(dialog.find_element("css selector", "svg.icon").is_displayed(), "no error icon")
        self.assertEqual(dialog.get_attribute("role"), "alertdialog")

        # The program handles its other messages while the box is open: the timer goes on.
        ticks = self.number("Ticks")
        wait_for(lambda: self.number("Ticks") > ticks, message="the timer to tick under the box")
        # The box is modal: a click at the Count button's place does not reach it.
        self.click(*COUNT)
        ok = dialog.find_element("css selector", "button")
        rect = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];", ok)
        self.click(int(rect[0]), int(rect[1]))
        wait_for(lambda: not self.box_open(), message="the box to close")

        self.click(*COUNT)
        self.wait_for_box("Clicks", "1")
        # The next failure shows the box again; Escape closes it, and the program still goes on.
        self.click(*FAIL)
        wait_for(self.box_open, message="the error box again")
        self.press_keys(Keys.ESCAPE)
        wait_for(lambda: not self.box_open(), message="Escape to close the box")
        self.click(*COUNT)
        self.wait_for_box("Clicks", "2")


if __name__ == "__main__":
    unittest.main()
