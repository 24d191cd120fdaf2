"""The preview window of the installed program under Xvfb and openbox: Ctrl+P opens it beside
the main window, a cell press in the main window shows in it at the right dots, Ctrl+P closes
it (and, pressed in the preview, leaves the keys to the main window), and closing the main
window with the preview open ends the program."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (CAPTION, LIT, MAIN_PLACE, E2EError, _wait_for, caption_button,  # noqa: E402
                     skip_or_fail, start_session)

# The main window's close button, in window coordinates.
CLOSE_BUTTON = caption_button(MAIN_PLACE[2], 0)
# The preview: a 3 px fixed frame and the caption around a 370 x 101 display, whose first
# character's top-left dot is 3 x 3 px at 18, 18; the green scheme's colours.
FRAME = 3
DISPLAY = (370, 101)
FIRST_DOT = (18, 18)
INK = (0x1C, 0x24, 0x10)
UNLIT_DOT = (0x97, 0xB8, 0x2C)


class Preview(unittest.TestCase):
    def setUp(self):
        if not shutil.which("openbox"):
            skip_or_fail(self, "openbox is missing")
        self.s, self.win = start_session(self, window_manager=True)

    def preview_shown(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Preview$"],
                           env=self.s.env, capture_output=True, text=True)
        return r.stdout.split()

    def open_preview(self):
        self.s.key("ctrl+p")
        pid = self.s.window("Preview")
        px, py, pw, ph = self.s.geometry(pid)
        self.assertEqual((pw, ph), (DISPLAY[0] + 2 * FRAME, DISPLAY[1] + 2 * FRAME + CAPTION),
                         "the preview's outer size")
        return px, py

    def dot(self, px, py, dx=0, dy=0):
        return (px + FRAME + FIRST_DOT[0] + dx, py + FRAME + CAPTION + FIRST_DOT[1] + dy)

    def test_ctrl_p_opens_it_beside_a_cell_press_shows_in_it_and_ctrl_p_closes_it(self):
        px, py = self.open_preview()
        self.assertEqual((px, py), (self.win.x + self.win.w, self.win.y),
                         "right of the main window")
        shot = self.s.wait_pixel(*self.dot(px, py), UNLIT_DOT)
        self.win.click_cell(1)
        shot = self.s.wait_pixel(*self.dot(px, py), INK)
        for dx in range(3):
            for dy in range(3):
                self.assertEqual(shot.pixel(*self.dot(px, py, dx, dy)), INK,
                                 f"the lit dot's pixel {dx},{dy}")
        self.assertNotEqual(shot.pixel(*self.dot(px, py, 3, 0)), INK, "the gap after the dot")
        self.assertEqual(shot.pixel(*self.dot(px, py, 4, 0)), UNLIT_DOT, "the next dot, unlit")
        self.s.key("ctrl+p")
        try:
            _wait_for("the preview to close", lambda: not self.preview_shown(), timeout=5)
        except E2EError:
            raise E2EError("Ctrl+P again left the preview shown")
        self.assertIsNone(self.s.program.poll(), "the program runs on")

    def test_closed_from_its_own_keys_it_leaves_the_keys_to_the_main_window(self):
        px, py = self.open_preview()
        self.s.click(px + 376 - 12, py + 126 - 6)
        self.s.settle()
        self.s.key("ctrl+p")
        _wait_for("the preview to close", lambda: not self.preview_shown(), timeout=5)
        self.s.key("alt+f")
        self.s.wait_pixel(*self.win.cell(1), LIT)

    def test_closing_the_main_window_with_the_preview_open_exits_zero(self):
        self.open_preview()
        self.s.click(*self.win.at(CLOSE_BUTTON))
        self.assertEqual(self.s.wait_exit(), 0, "exit code after the main window's close button")


if __name__ == "__main__":
    unittest.main()
