"""The window menu of the installed program under Xvfb: a click on the title-bar icon shows it
below the icon, Alt+Space then "c" ends the program, and under a window manager Alt+Space then
"x" maximises the window, and Alt+Space then "m" puts the pointer on the caption so that the
mouse's first motion moves the window by as much. The menu is a window of its own: of a window
sized down to its smallest by the keyboard it shows whole on the screen, outside the window,
with and without a window manager."""

import os
import re
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (CAPTION, CLIENT, FRAME, E2EError, _wait_for, skip_or_fail,  # noqa: E402
                     start_session)

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# Window coordinates: the icon in the caption, and the menu's top-left corner at the frame's
# inner corner under the caption.
ICON = (14, 13)
MENU = CLIENT
# The menu's items are 17 px high inside a 3 px border; "Move" is the second, the first that
# is not greyed while the window is neither minimised nor maximised.
MOVE_ROW = (MENU[1] + 3 + 17, MENU[1] + 3 + 34)


def rc_without_alt_space():
    """The system's openbox configuration without its own Alt+Space binding, which would take
    the key before any program sees it."""
    with open("/etc/xdg/openbox/rc.xml") as f:
        text = f.read()
    return re.sub(r'<keybind key="A-space">.*?</keybind>', "", text, flags=re.S)


class WindowMenu(unittest.TestCase):
    def start(self, window_manager=False, wm_config=None):
        self.s, self.win = start_session(self, window_manager=window_manager,
                                         wm_config=wm_config)
        return self.win.w, self.win.h

    def at(self, p):
        return self.win.at(p)

    def menu_faults(self, shot):
        faults = []
        if shot.pixel(*self.at((MENU[0] + 1, MENU[1] + 1))) != WHITE:
            faults.append("no raised border at the menu's corner")
        if shot.pixel(*self.at((MENU[0] + 4, MENU[1] + 4))) != FACE:
            faults.append("no button face inside the border")
        ink = [shot.pixel(*self.at((x, y))) for y in range(*MOVE_ROW)
               for x in range(MENU[0] + 20, MENU[0] + 60)]
        if BLACK not in ink and WHITE not in ink:
            faults.append("no caption in the Move row")
        return faults

    def wait_menu(self, what):
        last = [None]

        def shown():
            last[0] = self.menu_faults(self.s.screenshot())
            return not last[0]
        try:
            _wait_for(what, shown, timeout=5, step=0.05)
        except E2EError:
            raise E2EError(f"{what}: {last[0]}")

    def test_a_click_on_the_icon_shows_the_menu_below_the_icon(self):
        self.start()
        before = self.s.screenshot()
        self.assertTrue(self.menu_faults(before), "no menu before the click")
        self.s.click(*self.at(ICON))
        self.wait_menu("the menu below the icon")
        self.s.key("Escape")
        _wait_for("the menu to close",
                  lambda: self.menu_faults(self.s.screenshot()), timeout=5, step=0.05)
        self.assertIsNone(self.s.program.poll(), "the program runs on")

    def test_alt_space_then_c_ends_the_program_with_exit_code_zero(self):
        self.start()
        self.s.key("alt+space")
        self.wait_menu("the menu after Alt+Space")
        self.s.key("c")
        self.assertEqual(self.s.wait_exit(), 0, "exit code after Close")

    def test_alt_space_then_x_maximises_under_a_window_manager(self):
        if not shutil.which("openbox") or not os.path.exists("/etc/xdg/openbox/rc.xml"):
            skip_or_fail(self, "openbox is missing")
        w, h = self.start(window_manager=True, wm_config=rc_without_alt_space())
        self.s.key("alt+space")
        self.win.place()
        self.wait_menu("the program's own menu after Alt+Space")
        self.maximise_with_x_and_close(h)

    def maximise_with_x_and_close(self, h):
        """With the window menu open: "x" maximises the window of height h, Alt+F4 ends it."""
        screen_w, screen_h = self.s.screen_size()
        self.s.key("x")

        def maximised():
            _, _, mw, mh = self.win.geometry()
            return mw == screen_w and mh > h
        try:
            _wait_for("the window to fill the screen", maximised, timeout=10)
        except E2EError:
            raise E2EError(f"the window is {self.win.geometry()}, the screen "
                           f"{screen_w}x{screen_h}")
        self.s.key("alt+F4")
        self.assertEqual(self.s.wait_exit(), 0)

    def size_down(self):
        """Sizes the window to its smallest with the window menu's Size and the arrow keys."""
        self.s.key("alt+space")
        self.wait_menu("the menu before Size")
        self.s.key("s")
        self.s.settle(0.3)
        self.s.key("Right", *["Left"] * 40, "Down", *["Up"] * 45, "Return")

        def small():
            _, _, w, h = self.win.geometry()
            return (w, h) if w <= 120 and h <= 40 else None
        try:
            return _wait_for("the window to be small", small, timeout=10)
        except E2EError:
            raise E2EError(f"the window is {self.win.geometry()} after Size")

    def menu_height(self, shot):
        """The menu's height from its left edge's white inner line, down from its corner."""
        x, top = self.at((MENU[0] + 1, MENU[1] + 1))
        y = top
        while y + 1 < shot.height and shot.pixel(x, y + 1) == WHITE:
            y += 1
        return y - top + 4

    def check_tiny_windows_menu(self, window_manager, wm_config=None):
        self.start(window_manager=window_manager, wm_config=wm_config)
        screen_w, screen_h = self.s.screen_size()
        w, h = self.size_down()
        self.win.place()
        self.s.key("alt+space")
        self.wait_menu("the tiny window's menu")
        shot = self.s.screenshot()
        height = self.menu_height(shot)
        top = self.win.y + MENU[1]
        self.assertGreater(height, 150, "the whole menu shows, not a strip of it")
        self.assertLessEqual(top + height, screen_h, "the menu is whole on the screen")
        self.assertGreater(top + height, self.win.y + h + 100,
                           "the menu reaches out of the window")
        bottom_right = self.at((MENU[0] + 20, MENU[1] + height - 1))
        self.assertEqual(shot.pixel(*bottom_right), BLACK, "the menu's bottom edge shows")
        self.assertEqual(shot.pixel(self.win.x + MENU[0] + 10, self.win.y + h + 60), FACE,
                         "the menu's face below the window")
        self.maximise_with_x_and_close(h)

    def test_a_tiny_windows_menu_is_whole_on_the_screen_and_x_maximises(self):
        self.check_tiny_windows_menu(window_manager=False)

    def test_a_tiny_windows_menu_is_whole_under_a_window_manager(self):
        if not shutil.which("openbox") or not os.path.exists("/etc/xdg/openbox/rc.xml"):
            skip_or_fail(self, "openbox is missing")
        self.check_tiny_windows_menu(window_manager=True, wm_config=rc_without_alt_space())

    def test_keyboard_move_then_one_mouse_motion_moves_the_window_by_it(self):
        if not shutil.which("openbox") or not os.path.exists("/etc/xdg/openbox/rc.xml"):
            skip_or_fail(self, "openbox is missing")
        w, _ = self.start(window_manager=True, wm_config=rc_without_alt_space())
        self.s.xdotool("mousemove", "--sync", 5, 5)
        x, y, _, _ = self.win.geometry()
        self.s.key("alt+space")
        self.wait_menu("the program's own menu after Alt+Space")
        self.s.key("m")
        # The middle of the caption: half the width across, the caption's middle down.
        want = (x + w // 2, y + FRAME + CAPTION // 2)
        pointer = [None]

        def on_caption():
            out = self.s.xdotool("getmouselocation", "--shell")
            g = dict(line.split("=", 1) for line in out.split())
            pointer[0] = (int(g["X"]), int(g["Y"]))
            return abs(pointer[0][0] - want[0]) <= 2 and abs(pointer[0][1] - want[1]) <= 2
        try:
            _wait_for("the pointer on the caption", on_caption, timeout=5, step=0.05)
        except E2EError:
            raise E2EError(f"the pointer is at {pointer[0]}, not near {want}")
        self.s.xdotool("mousemove_relative", "--sync", "--", 40, 30)

        def moved():
            return self.win.geometry()[:2] == (x + 40, y + 30)
        try:
            _wait_for("the window to follow the motion", moved, timeout=5)
        except E2EError:
            raise E2EError(f"the window is at {self.win.geometry()[:2]}, "
                           f"not {(x + 40, y + 30)}")
        self.s.xdotool("click", 1)
        self.s.settle()
        self.assertEqual(self.win.geometry()[:2], (x + 40, y + 30), "the click kept it")
        self.s.key("alt+F4")
        self.assertEqual(self.s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
