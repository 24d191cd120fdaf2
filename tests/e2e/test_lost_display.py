"""The installed program without its X server: when the server goes away it ends at once, with
exit code 1 and one line that says so, whether it idles or the about panel is sliding; when no
server answers at the start it names the display; when it cannot connect for another reason it
says which."""

import os
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import BINARY, E2EError, MainWindow, Session, skip_or_fail  # noqa: E402

# The title-bar button left of the caption buttons, in window coordinates.
TITLE_BUTTON = (262, 13)
RUNS = 20
BOUND = 0.5


class LostDisplay(unittest.TestCase):
    def run_once(self, sliding, run):
        with Session(BINARY) as s:
            main = MainWindow.find(s)
            if sliding:
                s.click(*main.at(TITLE_BUTTON))
                # The panel moves 10 px every 25 ms for about 0.8 s: each run kills it at
                # another point of the way.
                time.sleep(0.05 + 0.025 * run)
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
            code, took, output = self.run_once(sliding, run)
            what = f"run {run} ({'sliding' if sliding else 'idle'})"
            self.assertEqual(code, 1, f"{what}: exit code; output {output!r}")
            lines = output.splitlines()
            self.assertEqual(len(lines), 1, f"{what}: one line of output, not {output!r}")
            self.assertRegex(lines[0], r"^dotwright: the connection to the X display :\d+ "
                             r"was lost$", what)
            if took > BOUND:
                slow.append(f"{what}: {took:.3f} s")
        self.assertEqual(slow, [], f"runs that took longer than {BOUND} s to end")

    def test_a_display_with_no_server_is_named(self):
        number = next(n for n in range(4000, 5000)
                      if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                      and not os.path.exists(f"/tmp/.X{n}-lock"))
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        env["DISPLAY"] = f":{number}"
        # A sanitizer build's leak checker would add its summary to standard error.
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"),
                                                     "print_suppressions=0"]))
        r = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(r.returncode, 1, "exit code")
        self.assertEqual(r.stdout, "", "standard output")
        self.assertEqual(r.stderr, f'dotwright: no X server answers at display ":{number}"\n',
                         "standard error: the display named, no word of XDG_RUNTIME_DIR")

    def test_the_display_messages_tell_the_real_reason_alone(self):
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        base["LSAN_OPTIONS"] = ":".join(filter(None, [base.get("LSAN_OPTIONS"),
                                                      "print_suppressions=0"]))
        neither = "dotwright: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"
        cases = [
            ("DISPLAY unset", {}, neither),
            ("DISPLAY empty", {"DISPLAY": ""}, neither),
            ("a Wayland display without XDG_RUNTIME_DIR", {"WAYLAND_DISPLAY": "wayland-9"},
             "dotwright: cannot open a display: DISPLAY is not set, and XDG_RUNTIME_DIR is not "
             "set for Wayland\n"),
        ]
        for name, env, message in cases:
            r = subprocess.run([BINARY], env=dict(base, **env), capture_output=True, text=True,
                               timeout=20)
            self.assertEqual(r.returncode, 1, f"{name}: exit code")
            self.assertEqual(r.stderr, message, f"{name}: standard error, no word of SDL's")
        # A server that answers, but no file can be opened to reach it. The sanitizers' runtime
        # needs free descriptors of its own (it tests memory through a pipe) and reports faults
        # that are none without them: this part runs in the plain builds only.
        if os.environ.get("DW_SANITIZED") == "1":
            return
        if not shutil.which("prlimit"):
            skip_or_fail(self, "prlimit is missing")
        with Session("sleep", ["300"]) as s:
            for files in (4, 5):
                p = s.launch("prlimit", [f"--nofile={files}", BINARY])
                self.assertEqual(p.process.wait(20), 1, f"{files} open files: exit code")
                self.assertEqual(p.output(), f'dotwright: cannot connect to the X display '
                                 f'"{s.display}": Too many open files\n',
                                 f"{files} open files: the message")

    def test_a_killed_server_ends_the_idle_program(self):
        self.check_runs(sliding=False)

    def test_a_killed_server_ends_the_program_mid_slide(self):
        self.check_runs(sliding=True)


if __name__ == "__main__":
    unittest.main()
