"""The installed program under Xvfb in hostile surroundings: an opener that takes its time,
closed standard streams, no usable font, too little memory for a large paste."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (BINARY, UNLIT, MainWindow, Session, _wait_for, cell_centre,  # noqa: E402
                     fake_opener, message_box_text, need, skip_or_fail)
import test_about  # noqa: E402
from test_about import ABOUT, LINK, SURFACE  # noqa: E402

WINE_FONTS = "/usr/share/wine/fonts"


def children(pid):
    """The states of the processes whose parent is pid, zombies included."""
    states = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            states.append(fields[0])
    return states


class SlowOpener(unittest.TestCase):
    # The about panel's helpers, without its tests.
    start = test_about.About.start
    at = test_about.About.at
    wait_screen = test_about.About.wait_screen
    covered_faults = test_about.About.covered_faults
    visible_faults = test_about.About.visible_faults
    slide_in = test_about.About.slide_in

    def test_quick_clicks_on_a_slow_link_wait_once_and_leave_no_zombie(self):
        folder, env = fake_opener(self, "echo started >> '@FOLDER@/starts'\nsleep 5\n")
        starts = os.path.join(folder, "starts")
        self.start(env=env)
        self.slide_in()
        link = self.at((ABOUT[0] + LINK[0] + 30, ABOUT[1] + LINK[1] + LINK[3] // 2))
        self.s.xdotool("mousemove", "--sync", *link)
        first = time.monotonic()
        # Five quick clicks on the link, then one on the panel, all while the opener's
        # verdict is awaited.
        self.s.xdotool("click", "--repeat", 5, "--delay", 40, 1,
                       "mousemove", "--sync", *self.at(SURFACE), "click", 1)

        def sliding():
            shot = self.s.screenshot()
            return any(shot.pixel(*self.at(cell_centre(k))) == UNLIT for k in range(1, 41))
        _wait_for("the panel to slide out", sliding, timeout=5, step=0.02)
        self.assertLess(time.monotonic() - first, 1.3,
                        "the slide-out started within 1.3 s of the first click")
        self.wait_screen("the cells to show again", self.visible_faults)
        with open(starts) as f:
            self.assertEqual(len(f.read().splitlines()), 1, "openers started")
        pid = self.s.program.pid
        _wait_for("the opener to end and be reaped", lambda: not children(pid), timeout=10)
        self.assertIsNone(self.s.program.poll(), "the program still runs")


class ClosedStreams(unittest.TestCase):
    def check_reopened(self, pid, fd, closed):
        """A closed standard stream is /dev/null again, readable for 0, writable for 1 and 2."""
        self.assertEqual(os.readlink(f"/proc/{pid}/fd/{fd}"), "/dev/null",
                         f"fd {fd} with {closed}")
        with open(f"/proc/{pid}/fdinfo/{fd}") as f:
            flags = int(next(line for line in f if line.startswith("flags:")).split()[1], 8)
        self.assertEqual(flags & os.O_ACCMODE, os.O_RDONLY if fd == 0 else os.O_WRONLY,
                         f"fd {fd}'s access with {closed}")

    def test_closed_standard_streams_and_a_broken_font_configuration(self):
        home = tempfile.TemporaryDirectory(prefix="dw-home-")
        self.addCleanup(home.cleanup)
        conf = os.path.join(home.name, ".config", "fontconfig")
        os.makedirs(conf)
        with open(os.path.join(conf, "fonts.conf"), "w") as f:
            f.write("<?xml version='1.0'?>\n<fontconfig><dir>unclosed\n")
        env = {"HOME": home.name, "XDG_CONFIG_HOME": os.path.join(home.name, ".config")}
        for closed in ("2>&-", "0<&- 1>&- 2>&-"):
            with self.subTest(closed=closed):
                s = Session("/bin/sh", ["-c", f'exec "$0" {closed}', BINARY], env=env)
                try:
                    MainWindow.find(s)
                    closed_fds = [int(c[0]) if c[0].isdigit() else 0 for c in closed.split()]
                    for fd in closed_fds:
                        self.check_reopened(s.program.pid, fd, closed)
                    s.signal(signal.SIGTERM)
                    self.assertEqual(s.wait_exit(), 0, "the exit code after SIGTERM")
                finally:
                    s.close()


class NoFont(unittest.TestCase):
    """No font at all: fontconfig is given an empty folder, and Wine's font folder, which the
    program adds itself, is covered by an empty one in a mount namespace of the test's own."""

    def start(self):
        if not shutil.which("unshare"):
            skip_or_fail(self, "unshare is missing")
        tmp = tempfile.TemporaryDirectory(prefix="dw-nofont-")
        self.addCleanup(tmp.cleanup)
        empty = os.path.join(tmp.name, "empty")
        os.mkdir(empty)
        conf = os.path.join(tmp.name, "fonts.conf")
        with open(conf, "w") as f:
            f.write("<?xml version='1.0'?>\n<!DOCTYPE fontconfig SYSTEM 'fonts.dtd'>\n"
                    f"<fontconfig><dir>{empty}</dir>"
                    f"<cachedir>{os.path.join(tmp.name, 'cache')}</cachedir></fontconfig>\n")
        probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"],
                               capture_output=True)
        if probe.returncode != 0:
            skip_or_fail(self, "no user namespaces here")
        cover = f'[ ! -d {WINE_FONTS} ] || mount --bind "$1" {WINE_FONTS} || exit 99; exec "$0"'
        s = Session("unshare", ["--user", "--map-root-user", "--mount", "sh", "-c", cover,
                                BINARY, empty], env={"FONTCONFIG_FILE": conf})
        self.addCleanup(s.close)
        _wait_for("the error message", lambda: "No font" in s.output() or
                  s.program.poll() is not None, timeout=20)
        if s.program.poll() == 99:
            skip_or_fail(self, "Wine's font folder cannot be covered here")
        return s

    def test_the_message_names_the_font_and_what_to_install_and_sigterm_ends_it(self):
        s = self.start()
        out = s.output()
        self.assertIn("'MS Sans Serif'", out, "the missing font")
        self.assertIn("fonts-dejavu-core", out, "what to install")
        self.assertIsNone(s.program.poll(), "the box shows")
        s.signal(signal.SIGTERM)
        self.assertNotEqual(s.wait_exit(), 0, "the exit code")

    def test_closing_the_box_ends_the_program_with_a_failure(self):
        need(self, "xwininfo")
        s = self.start()
        # xdotool's search does not see the box's title; xwininfo does.
        def box():
            tree = s.run("xwininfo", "-root", "-children", check=False)
            return [line.split()[0] for line in tree.splitlines() if '"Dotwright"' in line]
        wid = _wait_for("the message box", box, timeout=10)[0]
        x, y, w, h = s.geometry(wid)
        s.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        s.xdotool("key", "--window", wid, "Return")
        self.assertEqual(s.wait_exit(), 1, "the exit code")


class LittleMemory(unittest.TestCase):
    """A 64 MB paste with the address space limited to the idle program's and 120 MB more."""

    def vsz(self, pid):
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[20])

    def test_a_paste_too_large_for_memory_is_refused_and_changes_nothing(self):
        need(self, "xclip", "prlimit")
        with open(BINARY if os.path.isabs(BINARY) else shutil.which(BINARY), "rb") as f:
            if b"__asan_init" in f.read():
                self.skipTest("a sanitizer's program reserves more address space than any limit")
        s = Session("sleep", ["300"])
        self.addCleanup(s.close)
        idle = s.launch(BINARY)
        _wait_for("the idle program's window", lambda: s.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Dotwright$", check=False).strip(),
            timeout=20)
        s.settle(0.5)
        limit = self.vsz(idle.process.pid) + 120 * (1 << 20)
        idle.process.kill()
        idle.process.wait()
        p = s.launch("prlimit", [f"--as={limit}", BINARY])
        s.program = p.process
        main = MainWindow.find(s)
        wid = main.wid
        main.click_cell(1)
        hex_1 = main.edit("hex", 1)
        s.set_clipboard("x")
        s.offer_clipboard(b"0123456789abcdef" * (4 << 20), timeout=30)
        s.click(*hex_1)
        s.key("Home", "shift+End", "shift+Insert")
        self.assertRegex(message_box_text(s, [wid], timeout=20),
                         r"Not enough memory for a clipboard text of \d+ MB\.", "the message")
        self.assertIsNone(p.process.poll(), "the program runs on")
        # Away first: xdotool's synchronous move to where the pointer already is waits in vain.
        s.xdotool("mousemove", hex_1[0] + 3, hex_1[1])
        s.click(*hex_1)
        s.key("Home", "shift+End", "ctrl+Insert")
        try:
            _wait_for("the hex edit's text on the clipboard", lambda: s.clipboard() == "10",
                      timeout=5)
        except Exception:
            self.fail(f"the hex edit holds {s.clipboard()[:40]!r}; output {p.output()!r}")


if __name__ == "__main__":
    unittest.main()
