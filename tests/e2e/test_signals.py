"""The installed program under Xvfb and the signals that ask it to end: SIGTERM, SIGINT and
SIGHUP close it as the close button does while its loop runs (exit 0), and end it with 128 + the
signal's number within a second while it is blocked on a stopped X server; a server that does
not answer at start-up is given up after 10 s."""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import BINARY, E2EError, MainWindow, Session, _wait_for  # noqa: E402

SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
BOUND = 1.5


def ended(process, what, timeout=20):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise E2EError(f"{what}: the program did not end")


class Signals(unittest.TestCase):
    def test_a_signal_closes_the_running_program(self):
        for sig in SIGNALS:
            with self.subTest(signal=sig.name), Session(BINARY) as s:
                MainWindow.find(s)
                sent = time.monotonic()
                s.signal(sig)
                code = ended(s.program, sig.name)
                took = time.monotonic() - sent
                self.assertEqual(code, 0, f"{sig.name}: the exit code")
                self.assertLess(took, BOUND, f"{sig.name}: ending took {took:.2f} s")
                self.assertEqual(s.output(), "", f"{sig.name}: nothing written")

    def test_a_signal_closes_the_program_while_a_message_box_shows(self):
        for sig in SIGNALS:
            with self.subTest(signal=sig.name), Session(BINARY) as s:
                wid = MainWindow.find(s).wid
                s.set_clipboard("no pattern here at all")
                s.key("ctrl+shift+v")
                _wait_for("the refusal's box", lambda: [w for w in s.run(
                    "xdotool", "search", "--onlyvisible", "--name", "^Dotwright$").split()
                    if w != wid], timeout=10)
                sent = time.monotonic()
                s.signal(sig)
                code = ended(s.program, sig.name)
                took = time.monotonic() - sent
                self.assertEqual(code, 0, f"{sig.name}: the exit code")
                self.assertLess(took, BOUND, f"{sig.name}: ending took {took:.2f} s")

    def test_a_signal_ends_the_program_blocked_on_a_stopped_server(self):
        for sig in SIGNALS:
            with self.subTest(signal=sig.name), Session(BINARY) as s:
                MainWindow.find(s)
                server = s.x_server()
                server.send_signal(signal.SIGSTOP)
                self.addCleanup(lambda server=server: server.poll() is None and
                                server.send_signal(signal.SIGCONT))
                s.settle(0.2)
                sent = time.monotonic()
                s.signal(sig)
                code = ended(s.program, sig.name)
                took = time.monotonic() - sent
                server.send_signal(signal.SIGCONT)
                self.assertEqual(code, 128 + sig, f"{sig.name}: the exit code")
                self.assertLess(took, BOUND, f"{sig.name}: ending took {took:.2f} s")

    def test_a_server_that_never_answers_at_start_up(self):
        with Session("sleep", ["300"]) as s:
            server = s.x_server()
            server.send_signal(signal.SIGSTOP)
            try:
                started = time.monotonic()
                p = s.launch(BINARY)
                code = ended(p.process, "a start-up on a stopped server")
                took = time.monotonic() - started
                self.assertEqual(code, 1, "the exit code")
                self.assertGreater(took, 9.5, "the server was given 10 s")
                self.assertLess(took, 11.5, f"giving up took {took:.2f} s")
                self.assertEqual(p.output(), f'dotwright: no X server answers at display '
                                 f'"{s.display}"\n', "the message")
                p = s.launch(BINARY)
                time.sleep(0.5)
                sent = time.monotonic()
                p.process.send_signal(signal.SIGTERM)
                code = ended(p.process, "SIGTERM at start-up")
                took = time.monotonic() - sent
                self.assertEqual(code, 128 + signal.SIGTERM, "SIGTERM at start-up: exit code")
                self.assertLess(took, BOUND, f"SIGTERM at start-up: ending took {took:.2f} s")
            finally:
                server.send_signal(signal.SIGCONT)


if __name__ == "__main__":
    unittest.main()
