"""The installed program on a dense screen: shown N times larger, each window pixel as N x N
screen pixels, and driven in the screen's pixels."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import UNLIT, E2EError, Session, _wait_for  # noqa: E402

BINARY = os.environ.get("DW_BINARY", "dotwright")
LIT = (0, 0, 0)
# Window coordinates, unscaled: the client area inside the 4 px frame and the 19 px caption,
# Panel1 at 2, 15 in it.
PANEL = (4 + 2, 23 + 15)
CAPTION = (100, 10)
DEC3 = (PANEL[0] + 146 + 20, PANEL[1] + 59 + 10)


def cell_centre(k):
    r, c = (k - 1) // 5, (k - 1) % 5
    return PANEL[0] + 20 + 23 * c + 8, PANEL[1] + 16 + 22 * r + 8


def fitted(n, width, height, w, h):
    """The place of a window of w x h at scale n on a screen of width x height (no panels):
    the stored place n x (192, 122) where the window fits there, else moved just enough to fit
    (to a multiple of n, the window's own pixels), its top-left corner on the screen first."""
    def fit(stored, size, most):
        at = max(0, min(stored, most - size))
        return at if at == stored else at - at % n
    return fit(192 * n, w, width), fit(122 * n, h, height)


class Scaled(unittest.TestCase):
    def start(self, n, env, width=1024, height=768, program=BINARY, args=()):
        self.n = n
        self.s = Session(program, args, width=width, height=height, env=env)
        self.addCleanup(self.s.close)
        self.wid = self.s.window("Dotwright", timeout=20)
        self.x, self.y, w, h = self.s.geometry(self.wid)
        # The size is the platform's, held to the largest a window may be on the screen.
        self.assertEqual((w, h), (min(326 * n, width + 12 * n), min(290 * n, height + 12 * n)),
                         f"window size at N = {n} on {width} x {height}")
        self.assertEqual((self.x, self.y), fitted(n, width, height, w, h),
                         f"window place at N = {n} on {width} x {height}")
        return self.s.wait_pixel(*self.at(cell_centre(1)), UNLIT)

    def at(self, p):
        """The screen point in the middle of the screen pixels of window pixel p."""
        return self.x + p[0] * self.n + self.n // 2, self.y + p[1] * self.n + self.n // 2

    def read_dec3(self):
        self.s.click(*self.at(DEC3))
        self.s.key("Home", "shift+End", "ctrl+Insert")
        self.s.settle()
        return self.s.clipboard()

    def test_at_scale_2_each_pixel_is_two_by_two_and_a_click_lights_its_cell(self):
        self.start(2, {"DOTWRIGHT_SCALE": "2"}, height=900)
        self.s.settle()
        shot = self.s.screenshot()
        blurred = []
        for y in range(self.y, self.y + 580, 2):
            for x in range(self.x, self.x + 652, 2):
                block = {shot.pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)}
                if len(block) != 1:
                    blurred.append((x - self.x, y - self.y))
        self.assertEqual(blurred[:5], [], "2 x 2 blocks of more than one colour")
        self.s.click(*self.at(cell_centre(11)))
        self.s.wait_pixel(*self.at(cell_centre(11)), LIT)
        self.assertEqual(self.read_dec3(), "16", "dec3 after the click on Shape11")

    def test_dotwright_scale_wins_over_gdk_scale(self):
        self.start(2, {"DOTWRIGHT_SCALE": "2", "GDK_SCALE": "3"}, width=1400, height=1000)
        self.s.click(*self.at(cell_centre(11)))
        self.s.wait_pixel(*self.at(cell_centre(11)), LIT)
        self.assertEqual(self.read_dec3(), "16", "dec3 after the click on Shape11")

    def test_xft_dpi_of_288_scales_by_3_and_a_caption_drag_moves_by_the_screen_distance(self):
        # The server's resources are read when the program connects: set them first.
        script = ("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "
                  "\"$(printf 'Xft.antialias:\\t1\\nXft.dpi:\\t288\\n')\" && exec \"$0\"")
        self.start(3, {"DOTWRIGHT_SCALE": "", "GDK_SCALE": ""}, width=1400, height=1100,
                   program="/bin/sh", args=["-c", script, BINARY])
        x, y = self.x, self.y
        gx, gy = self.at(CAPTION)
        self.s.xdotool("mousemove", "--sync", gx, gy)
        self.s.xdotool("mousedown", 1)
        for i in (1, 2):
            self.s.xdotool("mousemove", "--sync", gx + 60 * i // 2, gy + 30 * i // 2)
        self.s.xdotool("mouseup", 1)
        want = (x + 60, y + 30, 978, 870)
        try:
            _wait_for("the drag", lambda: self.s.geometry(self.wid) == want, timeout=5)
        except E2EError:
            raise E2EError(f"the window is at {self.s.geometry(self.wid)}, not {want}")
        self.x, self.y = x + 60, y + 30
        self.s.click(*self.at(cell_centre(40)))
        self.s.wait_pixel(*self.at(cell_centre(40)), LIT)

    def test_the_scaled_window_keeps_its_place_where_it_fits_and_moves_onto_the_screen(self):
        cases = [(2, 1400, 1100), (2, 1024, 768), (4, 1024, 768), (8, 1024, 768)]
        for n, width, height in cases:
            with self.subTest(n=n, screen=f"{width} x {height}"):
                self.start(n, {"DOTWRIGHT_SCALE": str(n)}, width=width, height=height)
                self.s.click(*self.at(cell_centre(1)))
                self.s.wait_pixel(*self.at(cell_centre(1)), LIT)
                self.s.close()


if __name__ == "__main__":
    unittest.main()
