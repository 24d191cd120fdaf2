"""The installed program under Xvfb, driven as a user would."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import UNLIT, Session  # noqa: E402

BINARY = os.environ.get("DW_BINARY", "dotwright")
LIT = (0, 0, 0)
# The client area inside the 4 px frame and the 19 px caption; the cells and edits sit on
# Panel1 at 2, 15 in GroupBox1 at 0, 0.
CLIENT = (4, 23)
PANEL = (CLIENT[0] + 2, CLIENT[1] + 15)


def cell_centre(k):
    r, c = (k - 1) // 5, (k - 1) % 5
    return PANEL[0] + 20 + 23 * c + 8, PANEL[1] + 16 + 22 * r + 8


EDIT_TOPS = {"dec": [15, 37, 59, 80, 102, 124, 145, 167],
             "hex": [15, 37, 59, 80, 103, 125, 145, 167],
             "bin": [15, 38, 59, 80, 103, 125, 145, 167]}
EDIT_LEFTS = {"dec": 146, "hex": 190, "bin": 234}


def edit_centre(kind, row):
    return PANEL[0] + EDIT_LEFTS[kind] + 20, PANEL[1] + EDIT_TOPS[kind][row - 1] + 10


class Dotwright(unittest.TestCase):
    def setUp(self):
        self.s = Session(BINARY)
        self.addCleanup(self.s.close)
        self.wid = self.s.window("Dotwright")
        self.x, self.y, w, h = self.s.geometry(self.wid)
        self.assertEqual((self.x, self.y, w, h), (192, 122, 326, 290), "window geometry")
        # The first frame is up once the cells are drawn.
        self.s.wait_pixel(*self.at(cell_centre(1)), UNLIT)

    def at(self, p):
        return self.x + p[0], self.y + p[1]

    def cell(self, shot, k):
        return shot.pixel(*self.at(cell_centre(k)))

    def read_edit(self, kind, row):
        """The text of an edit, through the clipboard: select all, Ctrl+Insert."""
        self.s.click(*self.at(edit_centre(kind, row)))
        self.s.key("Home", "shift+End", "ctrl+Insert")
        self.s.settle()
        return self.s.clipboard()

    def test_opens_with_dark_cells_and_ends_with_exit_code_zero_on_close(self):
        shot = self.s.screenshot(os.environ.get("DW_SCREENSHOT"))
        for k in range(1, 41):
            self.assertEqual(self.cell(shot, k), UNLIT, f"cell {k} at start")
        # The close button: the rightmost of the caption buttons.
        self.s.click(*self.at((326 - 4 - 2 - 8, 4 + 2 + 7)))
        self.assertEqual(self.s.wait_exit(), 0, "exit code after the close button")

    def test_a_click_lights_a_cell_and_writes_its_row(self):
        self.s.click(*self.at(cell_centre(11)))
        self.s.wait_pixel(*self.at(cell_centre(11)), LIT)
        self.assertEqual(self.read_edit("dec", 3), "16", "dec3")
        self.assertEqual(self.read_edit("hex", 3), "10", "hex3")
        self.assertEqual(self.read_edit("bin", 3), "10000", "bin3")

    def test_typing_a_decimal_value_lights_its_cells(self):
        self.s.click(*self.at(edit_centre("dec", 2)))
        self.s.key("Home", "shift+End")
        self.s.type("21")
        shot = self.s.wait_pixel(*self.at(cell_centre(10)), LIT)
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
            self.s.wait_pixel(*self.at(cell_centre(40)), LIT)
            press(0, by_key)  # Reset
            self.s.wait_pixel(*self.at(cell_centre(40)), UNLIT)
            press(2, by_key)  # Invert: all lit
            self.s.wait_pixel(*self.at(cell_centre(1)), LIT)
            press(0, by_key)
            self.s.wait_pixel(*self.at(cell_centre(1)), UNLIT)
            self.s.click(*self.at(cell_centre(1)))  # row 1, column 1
            self.s.wait_pixel(*self.at(cell_centre(1)), LIT)
            press(3, by_key)  # Flip: to row 8
            shot = self.s.wait_pixel(*self.at(cell_centre(36)), LIT)
            self.assertEqual(self.cell(shot, 1), UNLIT, f"cell 1 after Flip by {how}")
            press(4, by_key)  # Mirror: to column 5
            shot = self.s.wait_pixel(*self.at(cell_centre(40)), LIT)
            self.assertEqual(self.cell(shot, 36), UNLIT, f"cell 36 after Mirror by {how}")
            press(0, by_key)
            self.s.wait_pixel(*self.at(cell_centre(40)), UNLIT)

    def test_a_pasted_value_reaches_a_decimal_edit(self):
        self.s.set_clipboard("7")
        self.s.click(*self.at(edit_centre("dec", 1)))
        self.s.key("Home", "shift+End", "shift+Insert")
        self.s.wait_pixel(*self.at(cell_centre(3)), LIT)

    def test_sigterm_ends_with_exit_code_zero(self):
        self.s.signal(signal.SIGTERM)
        self.assertEqual(self.s.wait_exit(), 0, "exit code after SIGTERM")


if __name__ == "__main__":
    unittest.main()
