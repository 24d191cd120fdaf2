"""The installed program's clipboard under Xvfb with texts that SDL's own clipboard cannot carry:
megabytes, handed over in pieces (INCR) both ways, and characters that Windows-1252 lacks."""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import UNLIT, E2EError, _wait_for, edit_centre, need, start_session  # noqa: E402

BOUND = 2.0
MB = 1 << 20


def big_text(size):
    pattern = "0123456789abcdef"
    return (pattern * (size // len(pattern) + 1))[:size]


class Clipboard(unittest.TestCase):
    def setUp(self):
        need(self, "xclip")
        self.s, self.win = start_session(self)

    def at(self, p):
        return self.win.at(p)

    def offer(self, text):
        """Puts the text on the clipboard with xclip, which stays to serve it."""
        return self.s.offer_clipboard(text, timeout=30)

    def clipboard_bytes(self, timeout):
        r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.s.env,
                           capture_output=True, timeout=timeout)
        return len(r.stdout) if r.returncode == 0 else -1

    def clipboard_text(self, timeout=10):
        r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.s.env,
                           capture_output=True, timeout=timeout)
        return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None

    def paste_into(self, kind):
        self.s.click(*self.at(edit_centre(kind)))
        self.s.key("Home", "shift+End")
        started = time.monotonic()
        self.s.key("shift+Insert")
        return started

    def copy_out(self):
        self.s.key("Home", "shift+End", "ctrl+Insert")

    def answers_at_once(self, what):
        started = time.monotonic()
        try:
            n = self.clipboard_bytes(timeout=5)
        except subprocess.TimeoutExpired:
            raise E2EError(f"{what}: xclip -o hangs")
        return n, time.monotonic() - started

    def check_large_paste(self, size, bound=BOUND + 1.0):
        text = big_text(size)
        offering = self.offer(text)
        started = self.paste_into("hex")
        # Keys are handled in order: the copy of the whole edit comes after the paste is done.
        self.copy_out()
        # Until the program owns the clipboard, xclip would answer with the same text: the read
        # below must reach the program's own (incremental) send.
        _wait_for("the program to take the clipboard over from xclip",
                  lambda: offering.poll() is not None, timeout=30, step=0.05)

        def copied():
            t = self.clipboard_text(timeout=20)
            return t if t is not None and len(t) == size else None
        got = _wait_for("the pasted text back on the clipboard", copied, timeout=30, step=0.05)
        took = time.monotonic() - started
        self.assertEqual(got, text, f"{size} bytes pasted into a hex edit and copied out")
        if bound is not None:
            self.assertLess(took, bound, f"{size} bytes: paste and copy back took {took:.2f} s")
        return took

    def test_two_megabytes_paste_and_copy_out(self):
        self.check_large_paste(2 * MB)

    def test_ten_megabytes_paste_and_copy_out(self):
        self.check_large_paste(10 * MB)

    def test_a_text_just_under_the_limit_pastes_and_copies_out(self):
        # Between the 32 MB that a halved limit would refuse and the 64 MB limit itself.
        self.check_large_paste(48 * MB, bound=None)

    def test_the_context_menu_offers_paste_for_a_large_text(self):
        text = big_text(2 * MB)
        self.offer(text)
        self.s.click(*self.at(edit_centre("hex")))
        self.s.key("Home", "shift+End")
        # Elsewhere on the edit: a pointer that does not move keeps `mousemove --sync` waiting.
        x, y = self.at(edit_centre("hex"))
        self.s.click(x + 3, y, button=3)
        self.s.settle()
        # The mnemonic chooses the item only while it is enabled.
        self.s.key("p")
        self.copy_out()

        def copied():
            t = self.clipboard_text(timeout=20)
            return t if t is not None and len(t) == len(text) else None
        got = _wait_for("the pasted text back on the clipboard", copied, timeout=10, step=0.05)
        self.assertEqual(got, text, "pasted through the menu")

    def offer_only(self, target, data):
        """Puts bytes on the clipboard in the one form `target`: xclip refuses every other."""
        return self.s.offer_clipboard(data, target, timeout=15)

    def open_context_menu(self, kind):
        self.s.click(*self.at(edit_centre(kind)))
        self.s.key("Home", "shift+End")
        x, y = self.at(edit_centre(kind))
        self.s.click(x + 3, y, button=3)
        self.s.settle()

    def test_a_text_offered_only_in_latin_1_is_offered_and_pasted(self):
        # Refused as UTF-8, the paste asks again for STRING.
        self.offer_only("STRING", "1f\xe9".encode("latin-1"))
        self.open_context_menu("hex")
        self.s.key("p")
        self.copy_out()
        self.assertEqual(self.wait_clipboard("1f\u00e9"), "1f\u00e9", "pasted through the menu")

    def test_the_context_menu_offers_no_paste_for_a_picture(self):
        self.s.click(*self.at(edit_centre("hex")))
        self.copy_out()
        before = self.wait_clipboard("0")
        self.assertEqual(before, "0", "the hex edit's text at the start")
        self.offer_only("image/png", b"\x89PNG\r\n\x1a\n")
        self.open_context_menu("hex")
        # A disabled item's mnemonic leaves the menu open; Escape closes it.
        self.s.key("p")
        self.s.key("Escape")
        self.s.settle()
        # Had the empty paste replaced the selection, there would be nothing to copy and the
        # picture would stay on the clipboard.
        self.copy_out()
        self.assertEqual(self.wait_clipboard(before), before, "the edit kept its text")

    def test_twenty_megabytes_go_out_in_pieces_too(self):
        # Beyond Xvfb's largest request (16 MB) the program serves the copy by INCR.
        self.check_large_paste(20 * MB)

    def test_a_hundred_megabytes_are_refused_with_a_message_and_the_owner_is_free(self):
        self.offer(big_text(100 * MB))
        started = self.paste_into("hex")

        self.wait_box()
        took = time.monotonic() - started
        self.assertLess(took, BOUND, f"the refusal took {took:.2f} s")
        n, took = self.answers_at_once("after the refusal")
        self.assertEqual(n, 100 * MB, "xclip still serves the text")
        self.assertLess(took, 1.5, f"xclip -o took {took:.2f} s")

    def test_a_stalled_owner_is_given_up_and_finishes_later(self):
        owner = self.offer(big_text(10 * MB))
        owner.send_signal(signal.SIGSTOP)
        started = self.paste_into("hex")
        box = self.wait_box()
        took = time.monotonic() - started
        self.assertLess(took, BOUND, f"giving up took {took:.2f} s")
        self.s.xdotool("windowfocus", "--sync", box)
        self.s.key("Return")
        _wait_for("the box to close", lambda: self.box() is None, timeout=5)
        # The owner now answers the request given up on, in pieces: the program takes them
        # away, so that the owner gets to the end and serves others again. xclip drops the
        # requests that come while it sends in pieces, so the test gives it time first.
        owner.send_signal(signal.SIGCONT)
        self.s.settle(1.0)
        n, took = self.answers_at_once("after the owner went on")
        self.assertEqual(n, 10 * MB, "xclip serves the text again")
        self.assertLess(took, 2.0, f"xclip -o took {took:.2f} s")
        self.assertIsNone(self.s.program.poll(), "the program runs on")

    def test_the_owner_is_free_after_a_large_paste(self):
        self.offer(big_text(10 * MB))
        self.paste_into("dec")
        # The decimal edit refuses the text; then the other program's clipboard still answers.
        self.s.settle(BOUND)
        n, took = self.answers_at_once("after the paste")
        self.assertEqual(n, 10 * MB, "xclip still serves the text")
        self.assertLess(took, 1.0, f"xclip -o took {took:.2f} s")

    def test_characters_beyond_windows_1252_become_question_marks(self):
        # Dropped instead, they would make 5 and 12 of them: row 1 would light up.
        cases = [("minus sign", "\u22125", "?5"), ("right-to-left mark", "1\u200f2", "1?2")]
        for name, text, expected in cases:
            self.offer(text)
            self.paste_into("dec")
            self.paste_into("hex")
            self.copy_out()
            self.assertEqual(self.wait_clipboard(expected), expected, f"{name}: in the hex edit")
            shot = self.s.screenshot()
            for k in range(1, 6):
                self.assertEqual(self.win.cell_colour(shot, k), UNLIT,
                                 f"{name}: the dec edit refused it, cell {k} stays dark")

    def box(self):
        """The message box: a second top-level window with the program's title."""
        need(self, "xwininfo")
        r = subprocess.run(["xwininfo", "-root", "-children"], env=self.s.env,
                           capture_output=True, text=True)
        ids = [line.split()[0] for line in r.stdout.splitlines() if '"Dotwright"' in line]
        return ids[0] if len(ids) >= 2 else None

    def wait_box(self):
        return _wait_for("the message box", self.box, timeout=10)

    def wait_clipboard(self, expected, timeout=5):
        last = [None]

        def check():
            last[0] = self.clipboard_text()
            return last[0] == expected
        try:
            _wait_for(f"the clipboard to hold {expected!r}", check, timeout=timeout)
        except E2EError:
            pass
        return last[0]


if __name__ == "__main__":
    unittest.main()
