"""The installed program under Xvfb among X clients that misbehave on purpose (the tests' own,
DW_XCLIENT): fake notices of the window's size, a window destroyed under it, clipboard owners
that never end a transfer or hand over no text, and a clipboard manager that keeps the text
after the program has ended."""

import os
import re
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (LIT, UNLIT, E2EError, _wait_for, cell_centre, message_box_text,  # noqa: E402
                     need, skip_or_fail, start_session)

XCLIENT = os.environ.get("DW_XCLIENT", "")
CELL_1 = cell_centre(1)
TITLE_BUTTON = (262, 13)
# Ctrl+Shift+C with the first cell lit.
PATTERN = ("byte customChar[8] = {\n  B10000,\n  B00000,\n  B00000,\n  B00000,\n"
           "  B00000,\n  B00000,\n  B00000,\n  B00000\n};\n")


def cpu_seconds(pid):
    """The CPU time a process has used so far, user and system."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class OtherClients(unittest.TestCase):
    def start(self, **kw):
        if not XCLIENT or not os.access(XCLIENT, os.X_OK):
            skip_or_fail(self, "the tests' X client (DW_XCLIENT) is missing")
        self.s, self.win = start_session(self, **kw)

    def at(self, p):
        return self.win.at(p)

    def client(self, *args):
        return self.s.run(XCLIENT, *[str(a) for a in args])

    def owner(self, *args):
        """Starts one of the tests' clipboard owners and waits until it serves."""
        p = self.s.spawn([XCLIENT] + list(args), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(p.stdout.close)
        self.assertEqual(p.stdout.readline().strip(), "ready", f"{args[0]} serves")
        return p

    def close_box(self):
        """The text of the message box that shows, which is then closed."""
        need(self, "xclip")
        return message_box_text(self.s, [self.win.wid])

    def paste_into_dec_1(self):
        self.s.click(*self.win.edit("dec", 1))
        self.s.key("Home", "shift+End", "shift+Insert")

    # -- the window's size and X errors ------------------------------------------------------
    def test_fake_sizes_neither_end_nor_stop_painting(self):
        self.start()
        fakes = [(100000, 100000), (-326, -290), (-1, -1), (0, 0), (-2**31, -2**31),
                 (2**31 - 1, 2**31 - 1), (1, 1)]
        for k, (w, h) in enumerate(fakes):
            what = f"a fake size of {w} x {h}"
            self.client("configure", self.win.wid, w, h, self.win.x, self.win.y)
            self.s.settle(0.2)
            self.assertIsNone(self.s.program.poll(), f"{what}: the program runs on; "
                              f"output {self.s.output()!r}")
            self.assertEqual(self.win.geometry()[2:], (self.win.w, self.win.h),
                             f"{what}: the window keeps its size")
            # Each click toggles the cell: lit after an odd number of clicks. The pointer goes
            # away first: xdotool's synchronous move to where it already is waits in vain.
            self.s.xdotool("mousemove", *self.at((CELL_1[0] + 3, CELL_1[1] + 3)))
            self.s.click(*self.at(CELL_1))
            self.s.wait_pixel(*self.at(CELL_1), LIT if k % 2 == 0 else UNLIT)
        self.assertEqual(self.s.output(), "", "nothing was reported")

    def test_a_destroyed_window_ends_the_program_with_one_line(self):
        self.start()
        # The about panel slides: the program draws every 25 ms.
        self.s.click(*self.at(TITLE_BUTTON))
        time.sleep(0.1)
        self.client("destroy", self.win.wid)
        destroyed = time.monotonic()
        try:
            code = self.s.program.wait(5)
        except subprocess.TimeoutExpired:
            raise E2EError("the program did not end after its window was destroyed")
        took = time.monotonic() - destroyed
        self.assertEqual(code, 1, "the exit code")
        self.assertLess(took, 0.5, f"ending took {took:.2f} s")
        lines = self.s.output().splitlines()
        self.assertEqual(len(lines), 1, f"one line, not {lines!r}")
        self.assertRegex(lines[0], r"^dotwright: X error Bad\w+ on \S+$", "the line")

    # -- clipboard owners that lie --------------------------------------------------------
    def test_an_endless_incremental_transfer_leaves_no_process_busy(self):
        self.start()
        owner = self.owner("endless-incr")
        self.paste_into_dec_1()
        refused = time.monotonic()
        self.assertIn("too large", self.close_box(), "the refusal's message")
        time.sleep(max(0.0, refused + 3.0 - time.monotonic()))
        server = self.s.x_server()
        procs = {"the program": self.s.program.pid, "the X server": server.pid,
                 "the owner": owner.pid}
        before = {name: cpu_seconds(pid) for name, pid in procs.items()}
        time.sleep(1.0)
        for name, pid in procs.items():
            used = cpu_seconds(pid) - before[name]
            self.assertLess(used, 0.1, f"{name} used {used:.2f} s of CPU in 1 s, 3 s after the "
                            "refusal")
        self.assertIsNone(self.s.program.poll(), "the program runs on")

    def test_an_owner_that_hands_over_no_text_is_refused(self):
        for mode in ("missing", "items32", "type"):
            with self.subTest(mode=mode):
                self.start()
                self.s.click(*self.at(CELL_1))
                self.s.wait_pixel(*self.at(CELL_1), LIT)
                owner = self.owner("no-text", mode)
                self.paste_into_dec_1()
                self.assertIn("The clipboard's owner did not hand its text over.",
                              self.close_box(), f"{mode}: the message")
                self.s.settle(0.3)
                self.assertEqual(self.s.screenshot().pixel(*self.at(CELL_1)), LIT,
                                 f"{mode}: row 1 keeps its value")
                owner.kill()
                self.s.close()

    def test_the_clipboard_is_served_while_a_message_box_shows(self):
        need(self, "xclip")
        self.start()
        self.s.set_clipboard("no pattern here at all")
        self.s.key("ctrl+shift+v")
        box = _wait_for("the refusal's box", lambda: [w for w in self.s.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Dotwright$").split()
            if w != self.win.wid], timeout=10)[0]
        self.s.xdotool("windowfocus", "--sync", box)
        # The box's text goes to the clipboard: the program owns it while the box is open.
        self.s.key("ctrl+c")
        for attempt in range(3):
            started = time.monotonic()
            try:
                text = self.s.run("xclip", "-selection", "clipboard", "-o", check=False)
            except subprocess.TimeoutExpired:
                self.fail(f"attempt {attempt}: xclip -o hangs while the box shows")
            took = time.monotonic() - started
            self.assertLess(took, 1.0, f"attempt {attempt}: xclip -o took {took:.2f} s")
            if "---" in text:
                break
            self.s.settle(0.2)
        self.assertIn("holds no pattern", text, "the box's text, served while it shows")
        self.assertIn(box, self.s.run("xdotool", "search", "--onlyvisible", "--name",
                                      "^Dotwright$").split(), "the box still shows")

    # -- a clipboard that outlives the program ------------------------------------------
    def copy_pattern_and_close(self, by_signal):
        self.s.click(*self.at(CELL_1))
        self.s.wait_pixel(*self.at(CELL_1), LIT)
        self.s.key("ctrl+shift+c")
        _wait_for("the pattern on the clipboard", lambda: self.s.clipboard() == PATTERN,
                  timeout=5)
        closed = time.monotonic()
        if by_signal:
            self.s.signal(signal.SIGTERM)
        else:
            self.s.key("alt+F4")
        code = self.s.wait_exit()
        return code, time.monotonic() - closed

    def test_a_clipboard_manager_keeps_the_copied_pattern(self):
        need(self, "xclip")
        for by_signal in (False, True):
            with self.subTest(closed="by SIGTERM" if by_signal else "by Alt+F4"):
                self.start()
                manager = self.s.spawn([XCLIENT, "manager"], stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
                self.addCleanup(manager.stdout.close)
                self.addCleanup(manager.stderr.close)
                self.assertEqual(manager.stdout.readline().strip(), "ready", "the manager serves")
                code, took = self.copy_pattern_and_close(by_signal)
                self.assertEqual(code, 0, "the exit code")
                self.assertLess(took, 1.0 if by_signal else 2.0, f"closing took {took:.2f} s")
                last = [None]

                def pasted():
                    last[0] = self.s.clipboard()
                    return last[0] == PATTERN
                try:
                    _wait_for("the pattern to paste", pasted, timeout=3)
                except E2EError:
                    self.fail(f"after the program has ended the clipboard holds {last[0]!r}")
                self.assertEqual(manager.stderr.readline().strip(),
                                 f"saved {len(PATTERN)} bytes", "the manager was handed the text")
                self.s.close()

    def test_without_a_clipboard_manager_closing_is_not_delayed(self):
        need(self, "xclip")
        for by_signal in (False, True):
            with self.subTest(closed="by SIGTERM" if by_signal else "by Alt+F4"):
                self.start()
                code, took = self.copy_pattern_and_close(by_signal)
                self.assertEqual(code, 0, "the exit code")
                self.assertLess(took, 0.3, f"closing took {took:.2f} s")
                self.s.close()


if __name__ == "__main__":
    unittest.main()
