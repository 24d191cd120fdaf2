"""The installed program on a dense screen: shown N times larger, each window pixel as N x N
screen pixels, and driven in the screen's pixels."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import BINARY, LIT, start_session  # noqa: E402

# Window coordinates, unscaled: a point on the caption.
CAPTION = (100, 10)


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
        self.s, self.win = start_session(self, program, args, scale=n, width=width,
                                         height=height, env=env)
        x, y, w, h = self.win.place()
        # The size is the platform's, held to the largest a window may be on the screen.
        self.assertEqual((w, h), (min(326 * n, width + 12 * n), min(290 * n, height + 12 * n)),
                         f"window size at N = {n} on {width} x {height}")
        self.assertEqual((x, y), fitted(n, width, height, w, h),
                         f"window place at N = {n} on {width} x {height}")

    def read_dec3(self):
        self.s.click(*self.win.edit("dec", 3))
        self.s.key("Home", "shift+End", "ctrl+Insert")
        self.s.settle()
        return self.s.clipboard()

    def test_at_scale_2_each_pixel_is_two_by_two_and_a_click_lights_its_cell(self):
        self.start(2, {"DOTWRIGHT_SCALE": "2"}, height=900)
        self.s.settle()
        shot = self.s.screenshot()
        blurred = []
        for y in range(self.win.y, self.win.y + 580, 2):
            for x in range(self.win.x, self.win.x + 652, 2):
                block = {shot.pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)}
                if len(block) != 1:
                    blurred.append((x - self.win.x, y - self.win.y))
        self.assertEqual(blurred[:5], [], "2 x 2 blocks of more than one colour")
        self.s.click(*self.win.cell(11))
        self.s.wait_pixel(*self.win.cell(11), LIT)
        self.assertEqual(self.read_dec3(), "16", "dec3 after the click on Shape11")

    def test_dotwright_scale_wins_over_gdk_scale(self):
        self.start(2, {"DOTWRIGHT_SCALE": "2", "GDK_SCALE": "3"}, width=1400, height=1000)
        self.s.click(*self.win.cell(11))
        self.s.wait_pixel(*self.win.cell(11), LIT)
        self.assertEqual(self.read_dec3(), "16", "dec3 after the click on Shape11")

    def test_xft_dpi_of_288_scales_by_3_and_a_caption_drag_moves_by_the_screen_distance(self):
        # The server's resources are read when the program connects: set them first.
        script = ("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "
                  "\"$(printf 'Xft.antialias:\\t1\\nXft.dpi:\\t288\\n')\" && exec \"$0\"")
        self.start(3, {"DOTWRIGHT_SCALE": "", "GDK_SCALE": ""}, width=1400, height=1100,
                   program="/bin/sh", args=["-c", script, BINARY])
        x, y = self.win.x, self.win.y
        gx, gy = self.win.at(CAPTION)
        self.s.xdotool("mousemove", "--sync", gx, gy)
        self.s.xdotool("mousedown", 1)
        for i in (1, 2):
            self.s.xdotool("mousemove", "--sync", gx + 60 * i // 2, gy + 30 * i // 2)
        self.s.xdotool("mouseup", 1)
        want = (x + 60, y + 30, 978, 870)
        self.win.wait_geometry(want, "the drag")
        self.s.click(*self.win.cell(40))
        self.s.wait_pixel(*self.win.cell(40), LIT)

    def test_the_scaled_window_keeps_its_place_where_it_fits_and_moves_onto_the_screen(self):
        cases = [(2, 1400, 1100), (2, 1024, 768), (4, 1024, 768), (8, 1024, 768)]
        for n, width, height in cases:
            with self.subTest(n=n, screen=f"{width} x {height}"):
                self.start(n, {"DOTWRIGHT_SCALE": str(n)}, width=width, height=height)
                self.s.click(*self.win.cell(1))
                self.s.wait_pixel(*self.win.cell(1), LIT)
                self.s.close()


if __name__ == "__main__":
    unittest.main()
