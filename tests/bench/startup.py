"""Start-up to the first presented frame and peak memory, beside the bare SDL2 floor program.

Each program runs in the same Xvfb with DW_EXIT_AFTER_FIRST_FRAME=1, so it ends right after
presenting its first frame; the figure is exec to exit (the median of several runs), and the
peak resident memory comes from the kernel's accounting of the child (ru_maxrss). GNU time
starts each run and reports that figure: a child started straight from here would carry this
interpreter's own peak across its exec, and every program would seem as large as Python.
usage: startup.py PROGRAM FLOOR [RUNS]
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session  # noqa: E402


GNU_TIME = "/usr/bin/time"


def measure(env, program, runs):
    times, peaks = [], []
    with tempfile.NamedTemporaryFile("r") as report:
        for _ in range(runs):
            start = time.perf_counter()
            code = subprocess.call([GNU_TIME, "-f", "%M", "-o", report.name, program], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times.append((time.perf_counter() - start) * 1000)
            if code != 0:
                raise SystemExit(f"{program} ended with {code}")
            report.seek(0)
            peaks.append(int(report.read().split()[-1]) / 1024)
    return statistics.median(times), statistics.median(peaks)


def main():
    program, floor = sys.argv[1], sys.argv[2]
    if not os.access(GNU_TIME, os.X_OK):
        raise SystemExit(f"{GNU_TIME} is missing (Debian package time)")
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
