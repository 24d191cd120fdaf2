"""The about panel of the installed program under Xvfb: the title-bar button slides it in over
the grid, a click on it slides it out, and its link is handed to the desktop's opener."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import (PANEL, UNLIT, E2EError, _wait_for, cell_centre, fake_opener,  # noqa: E402
                     skip_or_fail, start_session)

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
PURPLE = (128, 0, 128)
# Window coordinates: the about panel at 8, 0 on Panel1 once it is in.
ABOUT = (PANEL[0] + 8, PANEL[1])
# The centre of the title-bar button, whose box is 254..270, 6..20.
TITLE_BUTTON = (262, 13)
CAPTION = (100, 10)
# The labels on the about panel, in its coordinates: Label4, Label5 and the link.
LABELS = [(72, 40, 163, 24), (96, 80, 93, 13), (80, 112, 130, 13)]
LINK = LABELS[2]
# A spot on the about panel's own surface, away from its labels.
SURFACE = (ABOUT[0] + 20, ABOUT[1] + 170)
SPEED_BUTTONS = [(5, 57), (65, 57), (125, 55), (184, 53), (241, 52)]
SPEED_TOP, SPEED_HEIGHT = 202, 25


def under_a_label(p):
    x, y = p[0] - ABOUT[0], p[1] - ABOUT[1]
    return any(lx <= x < lx + w and ly <= y < ly + h for lx, ly, w, h in LABELS)


class About(unittest.TestCase):
    def start(self, env=None, window_manager=False):
        self.s, self.win = start_session(self, env=env, window_manager=window_manager)
        self.assertEqual((self.win.w, self.win.h), (326, 290), "window size")
        return self.win.wait_drawn()

    def at(self, p):
        return self.win.at(p)

    def wait_screen(self, what, check, timeout=5.0):
        """Waits until check(screenshot) gives an empty list of faults; returns the shot."""
        last = [None, None]

        def good():
            last[0] = self.s.screenshot()
            last[1] = check(last[0])
            return not last[1]
        try:
            _wait_for(what, good, timeout, step=0.05)
        except E2EError:
            raise E2EError(f"{what}: {last[1]}")
        return last[0]

    def covered_faults(self, shot):
        """What shows that the cells are not covered by the about panel."""
        faults = []
        for k in range(1, 41):
            p = cell_centre(k)
            got = shot.pixel(*self.at(p))
            # A label's ink may fall on a cell's centre; the dark cell may not.
            if got == UNLIT or (got != FACE and not under_a_label(p)):
                faults.append(f"cell {k} is {got}")
        return faults

    def visible_faults(self, shot):
        return [f"cell {k} is {shot.pixel(*self.at(cell_centre(k)))}" for k in range(1, 41)
                if shot.pixel(*self.at(cell_centre(k))) != UNLIT]

    def speed_button_faults(self, before, after):
        faults = []
        for i, (left, width) in enumerate(SPEED_BUTTONS):
            for y in range(SPEED_TOP, SPEED_TOP + SPEED_HEIGHT):
                for x in range(left, left + width):
                    p = self.at((PANEL[0] + x, PANEL[1] + y))
                    if before.pixel(*p) != after.pixel(*p):
                        faults.append(f"button {i + 1} at {x},{y}: {before.pixel(*p)} became "
                                      f"{after.pixel(*p)}")
                        break
        return faults

    def link_colours(self, shot):
        lx, ly, w, h = LINK
        colours = set()
        for y in range(ABOUT[1] + ly, ABOUT[1] + ly + h):
            for x in range(ABOUT[0] + lx, ABOUT[0] + lx + w):
                colours.add(shot.pixel(*self.at((x, y))))
        return colours

    def wait_link(self, colour, what):
        return self.wait_screen(what, lambda shot: [] if colour in self.link_colours(shot) else
                                [f"the link's pixels are {sorted(self.link_colours(shot))}"])

    def slide_in(self):
        self.s.click(*self.at(TITLE_BUTTON))
        return self.wait_screen("the about panel to cover the cells", self.covered_faults)

    def test_the_title_bar_button_slides_the_panel_in_and_a_click_on_it_slides_it_out(self):
        before = self.start()
        self.slide_in()
        # It stops at 8 on Panel1: its raised bevel's light edge is there, and Panel1's face
        # is left of it.
        left = ABOUT[0], ABOUT[1] + 100
        shot = self.s.wait_pixel(*self.at(left), WHITE)
        self.assertEqual(shot.pixel(*self.at((left[0] - 1, left[1]))), FACE,
                         "the pixel left of the panel")
        self.assertEqual(self.covered_faults(shot), [], "the cells with the panel in")
        self.assertEqual(self.speed_button_faults(before, shot), [],
                         "the speed buttons with the panel in")
        self.assertIn(BLUE, self.link_colours(shot), "the link's ink")
        self.s.click(*self.at(SURFACE))
        shot = self.wait_screen("the cells to show again", self.visible_faults)
        self.assertEqual(self.speed_button_faults(before, shot), [],
                         "the speed buttons with the panel out")

    def test_the_link_opens_its_address_and_turns_purple(self):
        # The arguments are written whole or not at all.
        folder, env = fake_opener(
            self, "printf '%s\\n' \"$#\" \"$@\" > '@FOLDER@/arguments.part'\n"
                  "mv '@FOLDER@/arguments.part' '@FOLDER@/arguments'\n")
        said = os.path.join(folder, "arguments")
        self.start(env=env)
        self.slide_in()
        link = self.at((ABOUT[0] + LINK[0] + 30, ABOUT[1] + LINK[1] + LINK[3] // 2))
        self.s.xdotool("mousemove", "--sync", *link)
        self.wait_link(RED, "the link's hover colour")
        self.s.click(*link)
        self.wait_link(PURPLE, "the link's clicked colour")
        _wait_for("the opener's arguments", lambda: os.path.exists(said))
        with open(said) as f:
            self.assertEqual(f.read().splitlines(), ["1", "http://www.dotwright.example"],
                             "the opener's argument count and arguments")
        # The clicked colour is the normal one now: leaving, entering and leaving again goes
        # red and back to purple, not to blue.
        away = self.at(SURFACE)
        self.s.xdotool("mousemove", "--sync", *away)
        self.s.xdotool("mousemove", "--sync", *link)
        self.wait_link(RED, "the link's hover colour after the click")
        self.s.xdotool("mousemove", "--sync", *away)
        shot = self.wait_link(PURPLE, "the link's colour once the pointer left")
        self.assertNotIn(BLUE, self.link_colours(shot), "the link's ink once the pointer left")

    def drag(self, start, by):
        x, y = self.at(start)
        self.s.xdotool("mousemove", "--sync", x, y)
        self.s.xdotool("mousedown", 1)
        for i in (1, 2):
            self.s.xdotool("mousemove", "--sync", x + by[0] * i // 2, y + by[1] * i // 2)
        self.s.xdotool("mouseup", 1)

    def test_a_caption_drag_moves_the_window_under_a_window_manager_but_not_from_the_button(self):
        if not shutil.which("openbox"):
            skip_or_fail(self, "openbox is missing")
        self.start(window_manager=True)
        x, y, w, h = self.win.place()
        self.drag(CAPTION, (60, 40))
        self.win.wait_geometry((x + 60, y + 40, w, h), "after the drag on the caption")
        self.drag(TITLE_BUTTON, (60, 40))
        # Once a click on the button has slid the panel in, the drag before it has long been
        # handled.
        self.slide_in()
        self.assertEqual(self.win.geometry(), (x + 60, y + 40, w, h),
                         "after the drag on the title-bar button")


if __name__ == "__main__":
    unittest.main()
