"""Start-up to the first presented frame and peak memory, beside the bare SDL2 floor program.

Each program runs in the same Xvfb with DW_EXIT_AFTER_FIRST_FRAME=1, so it ends right after
presenting its first frame; the figure is exec to exit (the median of several runs), and the
peak resident memory comes from the kernel's accounting of the child (ru_maxrss).
usage: startup.py PROGRAM FLOOR [RUNS]
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session  # noqa: E402


def measure(env, program, runs):
    times, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        p = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        times.append((time.perf_counter() - start) * 1000)
        peaks.append(usage.ru_maxrss / 1024)
        p.returncode = os.waitstatus_to_exitcode(status)
        if p.returncode != 0:
            raise SystemExit(f"{program} ended with {p.returncode}")
    return statistics.median(times), statistics.median(peaks)


def main():
    program, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    # The session's own program is the floor, kept waiting; the runs go beside it.
    with Session("sleep", ["600"]) as s:
        env = dict(s.env, DW_EXIT_AFTER_FIRST_FRAME="1", SDL_VIDEODRIVER="x11")
        measure(env, floor, 1)  # warm the caches
        ft, fm = measure(env, floor, runs)
        pt, pm = measure(env, program, runs)
    print(f"{'program':<12}{'first frame ms':>16}{'peak MB':>10}")
    print(f"{'floor':<12}{ft:>16.1f}{fm:>10.1f}")
    print(f"{'dotwright':<12}{pt:>16.1f}{pm:>10.1f}")
    print(f"{'ratio':<12}{pt / ft:>16.2f}{pm / fm:>10.2f}")


if __name__ == "__main__":
    main()
