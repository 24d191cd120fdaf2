"""The installed program under Xvfb, driven as a user would."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import LIT, MAIN_PLACE, PANEL, UNLIT, caption_button, start_session  # noqa: E402


class Dotwright(unittest.TestCase):
    def setUp(self):
        self.s, self.win = start_session(self)
        self.assertEqual(self.win.place(), MAIN_PLACE, "window geometry")

    def at(self, p):
        return self.win.at(p)

    def cell(self, shot, k):
        return self.win.cell_colour(shot, k)

    def read_edit(self, kind, row):
        """The text of an edit, through the clipboard: select all, Ctrl+Insert."""
        self.s.click(*self.win.edit(kind, row))
        self.s.key("Home", "shift+End", "ctrl+Insert")
        self.s.settle()
        return self.s.clipboard()

    def test_opens_with_dark_cells_and_ends_with_exit_code_zero_on_close(self):
        shot = self.s.screenshot(os.environ.get("DW_SCREENSHOT"))
        for k in range(1, 41):
            self.assertEqual(self.cell(shot, k), UNLIT, f"cell {k} at start")
        self.s.click(*self.at(caption_button(MAIN_PLACE[2], 0)))
        self.assertEqual(self.s.wait_exit(), 0, "exit code after the close button")

    def test_a_click_lights_a_cell_and_writes_its_row(self):
        self.s.click(*self.win.cell(11))
        self.s.wait_pixel(*self.win.cell(11), LIT)
        self.assertEqual(self.read_edit("dec", 3), "16", "dec3")
        self.assertEqual(self.read_edit("hex", 3), "10", "hex3")
        self.assertEqual(self.read_edit("bin", 3), "10000", "bin3")

    def test_typing_a_decimal_value_lights_its_cells(self):
        self.s.click(*self.win.edit("dec", 2))
        self.s.key("Home", "shift+End")
        self.s.type("21")
        shot = self.s.wait_pixel(*self.win.cell(10), LIT)
        for k, want in zip(range(6, 11), [LIT, UNLIT, LIT, UNLIT, LIT]):
            self.assertEqual(self.cell(shot, k), want, f"cell {k} after typing 21")

    def test_each_button_by_click_and_by_accelerator(self):
        buttons = [("r", 5, 57), ("f", 65, 57), ("i", 125, 55), ("l", 184, 53), ("m", 241, 52)]

        def press(i, by_key):
            letter, left, width = buttons[i]
            if by_key:
                self.s.key(f"alt+{letter}")
            else:
                self.s.click(*self.at((PANEL[0] + left + width // 2, PANEL[1] + 202 + 12)))

        for by_key in (False, True):
            how = "accelerator" if by_key else "click"
            press(1, by_key)  # Fill
            self.s.wait_pixel(*self.win.cell(40), LIT)
            press(0, by_key)  # Reset
            self.s.wait_pixel(*self.win.cell(40), UNLIT)
            press(2, by_key)  # Invert: all lit
            self.s.wait_pixel(*self.win.cell(1), LIT)
            press(0, by_key)
            self.s.wait_pixel(*self.win.cell(1), UNLIT)
            self.s.click(*self.win.cell(1))  # row 1, column 1
            self.s.wait_pixel(*self.win.cell(1), LIT)
            press(3, by_key)  # Flip: to row 8
            shot = self.s.wait_pixel(*self.win.cell(36), LIT)
            self.assertEqual(self.cell(shot, 1), UNLIT, f"cell 1 after Flip by {how}")
            press(4, by_key)  # Mirror: to column 5
            shot = self.s.wait_pixel(*self.win.cell(40), LIT)
            self.assertEqual(self.cell(shot, 36), UNLIT, f"cell 36 after Mirror by {how}")
            press(0, by_key)
            self.s.wait_pixel(*self.win.cell(40), UNLIT)

    def test_a_pasted_value_reaches_a_decimal_edit(self):
        self.s.set_clipboard("7")
        self.s.click(*self.win.edit("dec", 1))
        self.s.key("Home", "shift+End", "shift+Insert")
        self.s.wait_pixel(*self.win.cell(3), LIT)

    def test_sigterm_ends_with_exit_code_zero(self):
        self.s.signal(signal.SIGTERM)
        self.assertEqual(self.s.wait_exit(), 0, "exit code after SIGTERM")


if __name__ == "__main__":
    unittest.main()
