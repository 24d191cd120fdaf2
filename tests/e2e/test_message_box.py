"""The classic message box of the installed program under Xvfb: a refused Ctrl+Shift+V shows it
over the window, drawn by the program (caption, frame, OK button), Enter closes it with or
without a window manager, and the pattern stays as it was; at DOTWRIGHT_SCALE=2 it is drawn at
twice the size."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import LIT, UNLIT, E2EError, _wait_for, need, start_session  # noqa: E402

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
BLACK = (0, 0, 0)
ACTIVE_CAPTION = (0, 0, 128)
# The box in its own pixels: the 3 px dialog frame, the 19 px caption, and the OK button, 75 x 23,
# centred 11 px above the frame's bottom.
FRAME = 3
BUTTON = (75, 23)
BUTTON_MARGIN = 11
# Lit cells before the paste, which a refused paste leaves as they are.
LIT_CELLS = [1, 13, 40]


class MessageBox(unittest.TestCase):
    def start(self, n=1, window_manager=False):
        need(self, "xclip", "xwininfo")
        self.n = n
        env = {"DOTWRIGHT_SCALE": str(n)}
        self.s, self.win = start_session(self, scale=n, env=env, window_manager=window_manager,
                                         height=900)

    def boxes(self):
        """The program's shown top-level windows but its main one."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dotwright$"],
                           env=self.s.env, capture_output=True, text=True)
        return [w for w in r.stdout.split() if w != self.win.wid]

    def refuse_a_paste(self):
        for k in LIT_CELLS:
            self.s.click(*self.win.cell(k))
            self.s.wait_pixel(*self.win.cell(k), LIT)
        self.s.set_clipboard("no numbers here at all")
        self.s.key("ctrl+shift+v")
        box = _wait_for("the message box", lambda: (self.boxes() or [None])[0], timeout=10)
        geometry = self.s.geometry(box)
        # The box is up once its OK button's default frame is drawn.
        _wait_for("the box to be drawn",
                  lambda: self.box_faults(self.s.screenshot(), geometry) == [], timeout=5)
        return box, geometry

    def box_faults(self, shot, geometry):
        x, y, w, h = geometry
        n = self.n

        def pixel(px, py):
            """The box's pixel px, py (its own units; negative from the right or bottom)."""
            px = px if px >= 0 else w // n + px
            py = py if py >= 0 else h // n + py
            return shot.pixel(x + px * n + n // 2, y + py * n + n // 2)
        faults = []
        if (pixel(0, 5), pixel(1, 5), pixel(-1, 5), pixel(-2, 5)) != (FACE, WHITE, BLACK, GREY):
            faults.append("no raised dialog frame at the sides")
        if pixel(5, -1) != BLACK:
            faults.append("no dark frame line at the bottom")
        if pixel(FRAME + 1, FRAME + 8) != ACTIVE_CAPTION:
            faults.append("no active caption colour at the caption's left")
        cx = w // n // 2
        bottom = h // n - FRAME - BUTTON_MARGIN  # under the button
        if pixel(cx, bottom - 1) != BLACK or pixel(cx, bottom - BUTTON[1]) != BLACK:
            faults.append("no default frame round the OK button")
        left = (w // n - BUTTON[0]) // 2
        if pixel(left, bottom - 12) != BLACK:
            faults.append("no default frame at the OK button's left")
        if pixel(left + 1, bottom - 12) != WHITE:
            faults.append("no raised edge inside the OK button's default frame")
        ink = [pixel(px, py) for py in range(bottom - BUTTON[1] + 4, bottom - 4)
               for px in range(cx - 8, cx + 8)]
        if BLACK not in ink:
            faults.append("no caption on the OK button")
        return faults

    def pattern_faults(self):
        shot = self.s.screenshot()
        return [k for k in range(1, 41)
                if shot.pixel(*self.win.cell(k)) !=
                (LIT if k in LIT_CELLS else UNLIT)]

    def closes_on_enter(self, box):
        self.s.key("Return")
        try:
            _wait_for("the box to close", lambda: box not in self.boxes(), timeout=5)
        except E2EError:
            self.fail("Enter left the box open")
        self.assertEqual(self.pattern_faults(), [], "cells changed by the refused paste")
        self.assertIsNone(self.s.program.poll(), "the program runs on")
        # The keyboard is the window's again: the same key brings the box back.
        self.s.key("ctrl+shift+v")
        again = _wait_for("the box again", lambda: (self.boxes() or [None])[0], timeout=10)
        self.s.key("Return")
        _wait_for("the box to close again", lambda: again not in self.boxes(), timeout=5)

    def test_a_refused_paste_shows_the_box_over_the_window_and_enter_closes_it(self):
        self.start()
        box, (x, y, w, h) = self.refuse_a_paste()
        self.assertLessEqual(abs((x + w // 2) - (self.win.x + self.win.w // 2)), 1,
                             "centred over the window across")
        self.assertLessEqual(abs((y + h // 2) - (self.win.y + self.win.h // 2)), 1,
                             "centred over the window down")
        self.assertEqual(self.box_faults(self.s.screenshot(), (x, y, w, h)), [])
        self.closes_on_enter(box)

    def test_under_a_window_manager_enter_closes_it_too(self):
        need(self, "openbox")
        self.start(window_manager=True)
        box, geometry = self.refuse_a_paste()
        self.assertEqual(self.box_faults(self.s.screenshot(), geometry), [])
        self.closes_on_enter(box)

    def test_at_scale_2_the_box_is_drawn_twice_the_size(self):
        self.start(n=2)
        box, (x, y, w, h) = self.refuse_a_paste()
        self.assertEqual((w % 2, h % 2), (0, 0), "a whole number of box pixels")
        shot = self.s.screenshot()
        blurred = [(px, py) for py in range(y, y + h, 2) for px in range(x, x + w, 2)
                   if len({shot.pixel(px + dx, py + dy) for dx in (0, 1) for dy in (0, 1)}) != 1]
        self.assertEqual(blurred[:5], [], "2 x 2 blocks of more than one colour")
        self.assertEqual(self.box_faults(shot, (x, y, w, h)), [])
        self.closes_on_enter(box)


if __name__ == "__main__":
    unittest.main()
