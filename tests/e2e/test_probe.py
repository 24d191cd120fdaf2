"""The real window under Xvfb, through a small window of the standard controls.

The probe reports on stdout what reached its handlers; the tests drive it with xdotool and xclip
and read those lines, the window's geometry and the screen.
"""

import os
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (CLIENT, PROBE, UNLIT, E2EError, Window, _wait_for,  # noqa: E402
                     caption_button, need, skip_or_fail, start_session)

TITLE = "Dotwright Probe"
STORED = (150, 100, 300, 200)
# The shape's colour while it is not pressed, an unlit cell's.
RELEASED = UNLIT
BLACK = (0, 0, 0)
FACE = (192, 192, 192)
# Window coordinates.
SHAPE = (CLIENT[0] + 8 + 20, CLIENT[1] + 40 + 20)
BUTTON = (CLIENT[0] + 64 + 40, CLIENT[1] + 40 + 12)
EDIT = (CLIENT[0] + 8 + 88, CLIENT[1] + 8 + 10)
CAPTION = (100, 10)


class Probe(Window):
    """A probe window in a session: where it is, and what it said."""

    def __init__(self, session, wid, launched=None, scale=1):
        super().__init__(session, wid, scale)
        self._launched = launched

    def output(self):
        return (self._launched or self.s).output()

    def lines(self):
        return self.output().splitlines()

    def at(self, p):
        """A point of the window on the screen, where the window is now."""
        x, y, _, _ = self.place()
        return x + p[0], y + p[1]

    def wait_line(self, line, after=0, timeout=5.0):
        """Waits until the probe has said `line` after its first `after` lines; returns the
        number of lines up to and including it."""
        def said():
            lines = self.lines()
            for i in range(after, len(lines)):
                if lines[i] == line:
                    return i + 1
            return None
        try:
            return _wait_for(f"'{line}'", said, timeout)
        except E2EError:
            raise E2EError(f"the probe did not say '{line}'; it said: {self.lines()[after:]}")


class ProbeTest(unittest.TestCase):
    def start(self, window_manager=False, args=()):
        if window_manager and not shutil.which("openbox"):
            skip_or_fail(self, "openbox is missing")
        self.s, self.p = start_session(self, PROBE, args, TITLE, Probe,
                                       window_manager=window_manager)
        # The first frame is up once the shape is drawn.
        self.s.wait_pixel(*self.p.at(SHAPE), RELEASED)
        return self.p

    def drag(self, start, end, steps=2):
        x0, y0 = start
        self.s.xdotool("mousemove", "--sync", x0, y0)
        self.s.xdotool("mousedown", 1)
        # A border press hands the drag to the window manager, which grabs the pointer when it
        # gets to it: on a busy machine, motion sent before that grab is lost to the resize.
        self.s.settle()
        for i in range(1, steps + 1):
            self.s.xdotool("mousemove", "--sync", x0 + (end[0] - x0) * i // steps,
                           y0 + (end[1] - y0) * i // steps)
        self.s.xdotool("mouseup", 1)

    def root(self):
        return self.s.xdotool("search", "--maxdepth", "0", "--name", "").split()[0]

    def focus(self, wid, away, line, tries=3):
        """Gives the input focus to a window until the probe says `line`; returns the probe's
        line count then. A busy display may lose a focus change: then the focus goes to
        `away` and comes back."""
        for attempt in range(tries):
            n = len(self.p.lines())
            if attempt:
                self.s.xdotool("windowfocus", "--sync", away)
                self.s.settle()
            self.s.xdotool("windowfocus", "--sync", wid)
            try:
                return self.p.wait_line(line, after=n, timeout=3)
            except E2EError:
                if attempt == tries - 1:
                    raise

    def deactivate(self):
        """Gives the input focus to the root window; returns the probe's line count then."""
        self.p.wait_line("form activated")
        # The window activates itself when it is shown, whether the input focus comes or not,
        # and only a window that was told it has the focus can be told it lost it: so the
        # focus goes elsewhere and comes back first.
        for wid in (self.root(), self.p.wid):
            self.s.xdotool("windowfocus", "--sync", wid)
            self.s.settle()
        return self.focus(self.root(), self.p.wid, "form deactivated")


class Window(ProbeTest):
    def test_opens_at_its_stored_place_and_size_with_the_forms_icon(self):
        for wm in (False, True):
            with self.subTest(window_manager=wm):
                p = self.start(window_manager=wm)
                self.assertEqual(p.geometry(), STORED, f"geometry, window manager {wm}")
                if not shutil.which("xprop"):
                    self.s.close()
                    continue
                out = self.s.run("xprop", "-id", p.wid, "-f", "_NET_WM_ICON", "32x", " $0+\n",
                                 "_NET_WM_ICON")
                icon = [int(v, 16) for v in out.split(None, 1)[1].replace(",", " ").split()]
                # 16 x 16: the top half red, the bottom half blue, opaque.
                self.assertEqual(icon[:3], [16, 16, 0xFFFF0000], "icon size and top-left pixel")
                self.assertEqual(icon[-1], 0xFF0000FF, "icon bottom-right pixel")
                self.assertEqual(len(icon), 2 + 16 * 16, "icon pixel count")
                self.s.close()

    def test_a_caption_drag_moves_the_window_and_clicks_follow_it(self):
        for wm in (False, True):
            with self.subTest(window_manager=wm):
                p = self.start(window_manager=wm)
                x, y = p.at(CAPTION)
                self.drag((x, y), (x + 100, y + 100))
                moved = (STORED[0] + 100, STORED[1] + 100, STORED[2], STORED[3])
                p.wait_geometry(moved, f"after the drag, window manager {wm}")
                # The drag took no click of its own, and the window's origin is where it went.
                self.assertNotIn("shape pressed left at 20,20", p.lines(), "before the click")
                self.s.click(*p.at(SHAPE))
                p.wait_line("shape pressed left at 20,20")
                self.s.close()

    def test_a_border_drag_resizes_the_window_under_a_window_manager(self):
        p = self.start(window_manager=True)
        x, y, w, h = p.geometry()
        self.drag((x + w - 2, y + h - 2), (x + w + 48, y + h + 38))
        p.wait_geometry((x, y, w + 50, h + 40), "after the drag on the corner")
        # What was the bare screen before is drawn now, from a surface of the new size.
        self.s.wait_pixel(x + w + 40, y + h + 30, FACE)

    def test_maximise_and_restore_by_caption_double_click_and_by_button(self):
        p = self.start()
        screen = (0, 0) + self.s.screen_size()
        ways = {
            "double click on the caption":
                (lambda: self.s.click(*p.at(CAPTION), repeat=2),
                 lambda: self.s.click(*p.at(CAPTION), repeat=2)),
            "maximise button":
                (lambda: self.s.click(*p.at(caption_button(STORED[2], 1))),
                 lambda: self.s.click(*p.at(caption_button(screen[2], 1)))),
        }
        for way, (maximise, restore) in ways.items():
            maximise()
            p.wait_geometry(screen, f"maximised by {way}")
            restore()
            p.wait_geometry(STORED, f"restored by {way}")

    def test_minimise_under_a_window_manager(self):
        p = self.start(window_manager=True)
        self.s.click(*p.at(caption_button(STORED[2], 2)))

        def visible():
            found = self.s.run("xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$",
                               check=False)
            return p.wid in found.split()
        _wait_for("the window to be iconic", lambda: not visible())
        self.s.xdotool("windowactivate", p.wid)
        _wait_for("the window to be back", visible)
        self.s.wait_pixel(*p.at(SHAPE), RELEASED)
        self.s.click(*p.at(SHAPE))
        p.wait_line("shape pressed left at 20,20")


class Mouse(ProbeTest):
    def test_clicks_reach_the_shape_and_the_button(self):
        p = self.start()
        self.s.click(*p.at(SHAPE))
        n = p.wait_line("shape pressed left at 20,20")
        p.wait_line("shape released left at 20,20", after=n)
        self.s.click(*p.at(BUTTON))
        p.wait_line("button clicked")

    def test_a_release_outside_the_window_reaches_the_pressed_control(self):
        p = self.start()
        self.s.xdotool("mousemove", "--sync", *p.at(SHAPE))
        self.s.xdotool("mousedown", 1)
        p.wait_line("shape pressed left at 20,20")
        self.s.wait_pixel(*p.at(SHAPE), BLACK)
        outside = (900, 700)
        self.s.xdotool("mousemove", "--sync", *outside)
        self.s.xdotool("mouseup", 1)
        # In the shape's coordinates, far beyond the window.
        x, y = outside[0] - STORED[0] - SHAPE[0] + 20, outside[1] - STORED[1] - SHAPE[1] + 20
        p.wait_line(f"shape released left at {x},{y}")

    def test_the_first_click_on_an_inactive_window_is_delivered(self):
        p = self.start(window_manager=True)
        p.wait_line("form activated")
        other = self.s.launch(PROBE, ["500", "400"])
        ids = _wait_for("the second window", lambda: [
            i for i in self.s.run("xdotool", "search", "--onlyvisible", "--name",
                                  f"^{TITLE}$").split() if i != p.wid])
        q = Probe(self.s, ids[0], other)
        q.wait_line("form activated")
        n = p.wait_line("form deactivated")
        self.s.click(*p.at(SHAPE))
        n = p.wait_line("form activated", after=n)
        p.wait_line("shape pressed left at 20,20", after=n)
        q.wait_line("form deactivated")


class Keyboard(ProbeTest):
    def focus_edit(self):
        self.s.click(*self.p.at(EDIT))
        self.s.settle()

    def type_letter(self, keysym, line):
        """Types a letter that is not on the keyboard. xdotool maps it onto a spare key for
        the moment of the key press, and a slow reader may look it up only once the key has
        been mapped back: then it is typed again."""
        for _ in range(3):
            self.s.key(keysym)
            try:
                return self.p.wait_line(line, timeout=2)
            except E2EError:
                pass
        return self.p.wait_line(line)

    def test_typed_text_reaches_the_edit_in_windows_1252(self):
        self.start()
        self.focus_edit()
        self.s.type("a")
        self.type_letter("eacute", "edit text=a\u00e9")
        self.type_letter("EuroSign", "edit text=a\u00e9\u20ac")
        # The Cyrillic letter has no place in Windows-1252 and is dropped.
        self.s.key("Cyrillic_zhe")
        self.s.type(" b")
        self.p.wait_line("edit text=a\u00e9\u20ac b")
        self.assertNotIn("\u0416", self.p.output(), "the letter outside Windows-1252")

    def test_a_held_key_repeats(self):
        self.start()
        self.focus_edit()
        self.s.xdotool("keydown", "x")
        time.sleep(1.0)
        self.s.xdotool("keyup", "x")
        self.p.wait_line("edit text=xxx")

    def test_the_clipboard_pastes_with_shift_insert_and_copies_with_ctrl_insert(self):
        need(self, "xclip")
        self.start()
        text = "caf\u00e9 \u20ac5"
        self.s.set_clipboard(text)
        self.focus_edit()
        self.s.key("shift+Insert")
        self.p.wait_line(f"edit text={text}")
        self.s.type("!")
        self.p.wait_line(f"edit text={text}!")
        self.s.key("Home", "shift+End", "ctrl+Insert")
        _wait_for("the copied text", lambda: self.s.clipboard() == text + "!", timeout=5)
        # Asked for STRING, the program serves Latin-1, and '?' for what Latin-1 lacks.
        r = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "STRING"],
                           env=self.s.env, capture_output=True, timeout=10)
        self.assertEqual(r.stdout, "caf\xe9 ?5!".encode("latin-1"), "the copy served as STRING")

    def test_activation_follows_the_input_focus(self):
        p = self.start()
        self.deactivate()
        self.focus(p.wid, self.root(), "form activated")


class Ending(ProbeTest):
    def test_each_way_to_end_it_gives_exit_code_zero(self):
        ways = {
            "close button": lambda p: self.s.click(*p.at(caption_button(STORED[2], 0))),
            "Alt+F4": lambda p: self.s.key("alt+F4"),
            "SIGTERM": lambda p: self.s.signal(signal.SIGTERM),
            "SIGINT": lambda p: self.s.signal(signal.SIGINT),
            # Inactive, the caret does not blink: the loop waits with no deadline at all.
            "SIGTERM while inactive": lambda p: (self.deactivate(), self.s.signal(signal.SIGTERM)),
        }
        for way, end in ways.items():
            with self.subTest(way=way):
                p = self.start()
                end(p)
                code = self.s.wait_exit()
                lines = p.lines()
                self.assertEqual(code, 0, f"exit code after {way}; the probe said {lines}")
                self.assertIn("form closing", lines, f"the form was closed by {way}")
                self.assertEqual(lines[-1], "loop ended", f"the loop ended after {way}")
                self.s.close()

    def test_no_display_is_a_clear_error(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        r = subprocess.run([PROBE], env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(r.returncode, 1, f"exit code without a display: {r.stderr}")
        self.assertIn("cannot open a display", r.stderr, "the message")
        self.assertIn("DISPLAY", r.stderr, "the message names what to set")
        self.assertEqual(r.stdout, "", "nothing ran")


class Idle(ProbeTest):
    def test_an_idle_window_waits_without_using_the_processor(self):
        p = self.start()
        # With the edit focused the caret blinks: the loop wakes only for its deadlines.
        self.s.click(*p.at(EDIT))
        self.s.settle(0.5)
        stat = f"/proc/{self.s.program.pid}/stat"
        tick = os.sysconf("SC_CLK_TCK")

        def cpu():
            with open(stat) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / tick
        before = cpu()
        time.sleep(2.0)
        used = cpu() - before
        self.assertLess(used, 0.3, "seconds of processor time over 2 s of idleness")


class ModalDialog(ProbeTest):
    """A modal dialog of the window system's own, transient for the probe window."""

    def test_takes_the_keys_at_once_while_its_owner_takes_no_input(self):
        for wm in (False, True):
            with self.subTest(window_manager=wm):
                p = self.start(window_manager=wm, args=("--dialog",))
                self.s.window("Probe Dialog", timeout=20)
                n = p.wait_line("dialog activated")
                self.s.click(*p.at(SHAPE))
                self.s.settle(0.3)
                self.s.key("Return")
                end = p.wait_line("dialog closed", after=n)
                during = p.lines()[n:end]
                self.assertIn("dialog key 13", during, "Enter reached the dialog")
                self.assertFalse([line for line in during if line.startswith("shape")],
                                 f"the click on the owner was swallowed: {during}")
                # Beside the first click: xdotool's synchronous move to where the pointer
                # already is waits for a motion that never comes.
                self.s.click(*p.at((SHAPE[0] + 1, SHAPE[1])))
                p.wait_line("shape pressed left at 21,20", after=end)
                self.s.close()


if __name__ == "__main__":
    unittest.main()
