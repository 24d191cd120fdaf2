"""The pattern as source code through the real clipboard, and undo, in the installed program."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import LIT, UNLIT, start_session  # noqa: E402

BATTERY = [14, 27, 17, 17, 17, 17, 17, 31]


class Pattern(unittest.TestCase):
    def setUp(self):
        self.s, self.win = start_session(self)

    def wait_rows(self, rows, what, timeout=10.0):
        """Waits until every cell shows its row's value; fails naming the cells that do not."""
        want = {k: LIT if rows[(k - 1) // 5] >> (4 - (k - 1) % 5) & 1 else UNLIT
                for k in range(1, 41)}
        end = time.monotonic() + timeout
        while True:
            shot = self.s.screenshot()
            wrong = [k for k, rgb in want.items()
                     if shot.pixel(*self.win.cell(k)) != rgb]
            if not wrong or time.monotonic() > end:
                break
            self.s.settle(0.05)
        self.assertEqual(wrong, [], f"cells that do not show {rows} {what}")

    def test_ctrl_shift_c_copies_the_arduino_text(self):
        self.s.click(*self.win.cell(11))
        self.s.wait_pixel(*self.win.cell(11), LIT)
        self.s.key("ctrl+shift+c")
        want = ("byte customChar[8] = {\n  B00000,\n  B00000,\n  B10000,\n  B00000,\n"
                "  B00000,\n  B00000,\n  B00000,\n  B00000\n};\n")
        for _ in range(50):
            if self.s.clipboard() == want:
                break
            self.s.settle(0.1)
        self.assertEqual(self.s.clipboard(), want, "the clipboard after Ctrl+Shift+C")

    def test_ctrl_shift_v_pastes_a_pattern_and_ctrl_z_takes_back_a_reset(self):
        self.s.set_clipboard("{0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F}")
        # With the focus in a number edit: the keys are the window's, not the edit's.
        self.s.click(*self.win.edit("dec", 4))
        self.s.key("ctrl+shift+v")
        self.wait_rows(BATTERY, "after Ctrl+Shift+V")
        self.s.key("alt+r")
        self.wait_rows([0] * 8, "after Alt+R")
        self.s.key("ctrl+z")
        self.wait_rows(BATTERY, "after Ctrl+Z")
        self.assertEqual(self.read_dec(4), "17", "dec4 after Ctrl+Z")

    def test_the_glyph_of_a_create_char_call_is_pasted_not_its_slot_number(self):
        self.s.set_clipboard("const int rs = 12, en = 11; // \u2212 pins\n"
                             "lcd.createChar(0, (uint8_t[]){0x0E, 0x1B, 0x11, 0x11, 0x11, "
                             "0x11, 0x11, 0x1F});\n")
        self.s.key("ctrl+shift+v")
        self.wait_rows(BATTERY, "after Ctrl+Shift+V of a createChar call")

    def test_two_glyphs_copied_together_come_back_with_ctrl_shift_g(self):
        self.s.click(*self.win.cell(1))
        self.wait_rows([16, 0, 0, 0, 0, 0, 0, 0], "drawn in glyph 0")
        self.s.key("ctrl+2")
        self.wait_rows([0] * 8, "glyph 2 at first")
        self.s.click(*self.win.cell(40))
        self.wait_rows([0, 0, 0, 0, 0, 0, 0, 1], "drawn in glyph 2")
        self.s.key("ctrl+shift+a")
        empty = "B00000, " * 7 + "B00000"
        want = ("byte customChars[3][8] = {\n"
                "  { B10000, " + "B00000, " * 6 + "B00000 },\n"
                "  { " + empty + " },\n"
                "  { " + "B00000, " * 7 + "B00001 }\n"
                "};\n")
        for _ in range(50):
            if self.s.clipboard() == want:
                break
            self.s.settle(0.1)
        self.assertEqual(self.s.clipboard(), want, "the clipboard after Ctrl+Shift+A")
        self.s.key("alt+r")
        self.wait_rows([0] * 8, "glyph 2 reset")
        self.s.key("ctrl+0")
        self.wait_rows([16, 0, 0, 0, 0, 0, 0, 0], "glyph 0 again")
        self.s.key("alt+r")
        self.wait_rows([0] * 8, "glyph 0 reset")
        self.s.key("ctrl+shift+g")
        self.wait_rows([16, 0, 0, 0, 0, 0, 0, 0], "glyph 0 pasted back")
        self.s.key("ctrl+2")
        self.wait_rows([0, 0, 0, 0, 0, 0, 0, 1], "glyph 2 pasted back")

    def read_dec(self, row):
        self.s.click(*self.win.edit("dec", row))
        self.s.key("Home", "shift+End", "ctrl+Insert")
        self.s.settle()
        return self.s.clipboard()


if __name__ == "__main__":
    unittest.main()
