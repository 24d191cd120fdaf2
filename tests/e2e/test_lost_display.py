"""The installed program when its X server goes away: it ends at once, with exit code 1 and
one line that says so, whether it idles or the about panel is sliding."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import E2EError, Session  # noqa: E402

BINARY = os.environ.get("DW_BINARY", "dotwright")
DARK = (128, 128, 255)
# The first cell, and the title-bar button left of the caption buttons, in window coordinates.
CELL_1 = (4 + 2 + 20 + 8, 23 + 15 + 16 + 8)
TITLE_BUTTON = (262, 13)
RUNS = 20
BOUND = 0.5


class LostDisplay(unittest.TestCase):
    def run_once(self, sliding):
        with Session(BINARY) as s:
            wid = s.window("Dotwright", timeout=20)
            x, y, _, _ = s.geometry(wid)
            s.wait_pixel(x + CELL_1[0], y + CELL_1[1], DARK)
            if sliding:
                s.click(x + TITLE_BUTTON[0], y + TITLE_BUTTON[1])
                # The panel moves every 25 ms for about half a second: kill it on the way.
                time.sleep(0.1)
            server = s.x_server()
            server.send_signal(signal.SIGKILL)
            killed = time.monotonic()
            try:
                code = s.program.wait(10)
            except Exception:
                raise E2EError("the program did not end after its X server was killed")
            took = time.monotonic() - killed
            server.wait()
            return code, took, s.output()

    def check_runs(self, sliding):
        slow = []
        for run in range(RUNS):
            code, took, output = self.run_once(sliding)
            what = f"run {run} ({'sliding' if sliding else 'idle'})"
            self.assertEqual(code, 1, f"{what}: exit code; output {output!r}")
            lines = output.splitlines()
            self.assertEqual(len(lines), 1, f"{what}: one line of output, not {output!r}")
            self.assertRegex(lines[0], r"^dotwright: the connection to the X display :\d+ "
                             r"was lost$", what)
            if took > BOUND:
                slow.append(f"{what}: {took:.3f} s")
        self.assertEqual(slow, [], f"runs that took longer than {BOUND} s to end")

    def test_a_killed_server_ends_the_idle_program(self):
        self.check_runs(sliding=False)

    def test_a_killed_server_ends_the_program_mid_slide(self):
        self.check_runs(sliding=True)


if __name__ == "__main__":
    unittest.main()
