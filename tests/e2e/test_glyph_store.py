"""The installed program under Xvfb and what it keeps of its text between runs: the first start
renders with FreeType and, at its end, writes the glyph store; the next start draws the same
window, the about panel too, without loading FreeType; a damaged store is passed over, the
window is drawn the same, and the store is written anew."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import BINARY, PANEL, MainWindow, Session  # noqa: E402

# The centre of the title-bar button, and a spot on the about panel once it is in.
TITLE_BUTTON = (262, 13)
ABOUT_SURFACE = (PANEL[0] + 28, PANEL[1] + 170)
FACE = (192, 192, 192)


def renderer_loaded(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return "libfreetype" in maps.read()


class GlyphStore(unittest.TestCase):
    def setUp(self):
        self.s = Session("sleep", ["600"])
        self.addCleanup(self.s.close)
        self.store = os.path.join(self.s.cache_home, "dotwright", "glyphs")

    def start(self):
        """Starts the program; returns it, its window and the window's picture."""
        p = self.s.launch(BINARY)
        win = MainWindow.find(self.s)
        x, y, w, h = win.place()
        shot = self.s.screenshot()
        picture = [shot.pixel(x + i, y + j) for j in range(h) for i in range(w)]
        return p, win, picture

    def end(self, p, what):
        p.process.send_signal(signal.SIGTERM)
        self.assertEqual(p.process.wait(20), 0, f"{what}: the exit code")
        self.assertEqual(p.output(), "", f"{what}: nothing written")

    def open_about(self, win):
        self.s.click(*win.at(TITLE_BUTTON))
        self.s.wait_pixel(*win.at(ABOUT_SURFACE), FACE)
        # Its labels are drawn as it slides in.
        self.s.settle(0.5)

    def test_a_second_start_draws_the_same_window_without_freetype(self):
        p, win, cold = self.start()
        self.assertTrue(renderer_loaded(p.process.pid), "the first start renders its text")
        self.assertFalse(os.path.exists(self.store), "nothing written before the end")
        self.end(p, "the first run")
        self.assertTrue(os.path.exists(self.store), "the store is written at the end")
        written = os.stat(self.store).st_mtime_ns

        p, win, warm = self.start()
        self.assertTrue(warm == cold, "the second start draws the same window")
        self.assertFalse(renderer_loaded(p.process.pid), "the second start loads no FreeType")
        self.open_about(win)
        self.assertFalse(renderer_loaded(p.process.pid),
                         "the about panel's bold face comes from the store too")
        self.end(p, "the second run")
        self.assertEqual(os.stat(self.store).st_mtime_ns, written,
                         "a run that the store served leaves it as it was")

    def test_a_damaged_store_is_passed_over_and_written_anew(self):
        p, win, cold = self.start()
        self.end(p, "the first run")
        with open(self.store, "r+b") as f:
            f.seek(os.path.getsize(self.store) // 2)
            f.write(b"\x00" * 64)
        p, win, again = self.start()
        self.assertTrue(again == cold, "a damaged store draws the same window")
        self.assertTrue(renderer_loaded(p.process.pid), "rendered anew")
        self.end(p, "the run with the damaged store")
        p, win, mended = self.start()
        self.assertTrue(mended == cold, "the mended store draws the same window")
        self.assertFalse(renderer_loaded(p.process.pid), "the store was written anew")
        self.end(p, "the run with the mended store")

    def test_an_unwritable_cache_folder_is_no_error(self):
        # A file where the folder should be: the store cannot be written, and no one is told.
        with open(os.path.join(self.s.cache_home), "w") as f:
            f.write("in the way")
        for run in ("first", "second"):
            p, win, picture = self.start()
            self.assertTrue(renderer_loaded(p.process.pid), f"the {run} run renders")
            self.end(p, f"the {run} run")


if __name__ == "__main__":
    unittest.main()
