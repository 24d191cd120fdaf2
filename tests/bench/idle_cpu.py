"""CPU time the program uses, and how often it is woken, while it sits idle with its window
shown: first as it starts, with the caret blinking in the focused edit, then with the about
panel slid in over the edits, where nothing of the caret shows.

The program runs in its own Xvfb; once its window is up, the user and system time the kernel
counted for it (/proc/PID/stat) and its voluntary context switches over every thread (each a
wait that ended: a wake-up, or a reply waited for) are read before and after a quiet spell.
usage: idle_cpu.py PROGRAM [SECONDS]
"""

import glob
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session  # noqa: E402

# The title-bar button that slides the about panel in, in window coordinates.
ABOUT_BUTTON = (262, 13)
SLIDE_S = 2.0


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) * 1000 / os.sysconf("SC_CLK_TCK")


def switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        with open(status) as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches:"):
                    total += int(line.split()[1])
    return total


def spell(pid, seconds):
    cpu, woken = cpu_ms(pid), switches(pid)
    time.sleep(seconds)
    return cpu_ms(pid) - cpu, (switches(pid) - woken) / seconds


def main():
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    with Session(program) as s:
        wid = s.window("Dotwright")
        s.settle(0.5)  # let the first paint and the window's mapping finish
        shown = spell(s.program.pid, seconds)
        x, y, _, _ = s.geometry(wid)
        s.click(x + ABOUT_BUTTON[0], y + ABOUT_BUTTON[1])
        s.xdotool("mousemove", "--sync", x - 1 if x > 0 else x + 400, y + 400)
        s.settle(SLIDE_S)
        covered = spell(s.program.pid, seconds)
    for what, (cpu, woken) in (("caret blinking", shown), ("about panel in", covered)):
        print(f"idle over {seconds:g} s, {what}: CPU {cpu:.0f} ms, {woken:.1f} wake-ups/s")


if __name__ == "__main__":
    main()
