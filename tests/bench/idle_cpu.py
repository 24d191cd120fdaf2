"""CPU time the program uses while it sits idle with its window shown.

The program runs in its own Xvfb; once its window is up, the user and system time the kernel
counted for it (/proc/PID/stat) is read before and after a quiet spell.
usage: idle_cpu.py PROGRAM [SECONDS]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session  # noqa: E402


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) * 1000 / os.sysconf("SC_CLK_TCK")


def main():
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    with Session(program) as s:
        s.window("Dotwright")
        s.settle(0.5)  # let the first paint and the window's mapping finish
        before = cpu_ms(s.program.pid)
        time.sleep(seconds)
        after = cpu_ms(s.program.pid)
    print(f"idle CPU over {seconds:g} s: {after - before:.0f} ms")


if __name__ == "__main__":
    main()
