"""Start-up to the first presented frame and its peak memory, beside the bare SDL2 floor program.

Both programs run in one Xvfb, in pairs (floor, program, floor, program, ...), pinned to the
same two processors, so that a drift of the shared machine's speed hits both alike. Each is
started with DW_REPORT_FIRST_FRAME=1: right after its first frame is on the screen it writes
"first frame <CLOCK_MONOTONIC ns>" to stderr. The time is from just before the exec to that
mark, so teardown is no part of it. The peak memory is the process's VmHWM, read from /proc
when the mark arrives (the largest resident set so far, that of the program alone: a kernel's
ru_maxrss would carry this interpreter's own peak across the exec). Then the process is asked
to end with SIGTERM, as a desktop session would, and reaped. The program's runs share one glyph
store, which its first run writes, as a desktop's runs do; 21 pairs more time first starts, each
program run with no store yet.

usage: startup.py PROGRAM FLOOR [PAIRS]
The processors are the last two this process may use, or those in DW_BENCH_CPUS ("2,3").
"""

import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session  # noqa: E402

MARK = b"first frame "
TIMEOUT_S = 30


def choose_cpus():
    wanted = os.environ.get("DW_BENCH_CPUS")
    if wanted:
        return wanted
    allowed = sorted(os.sched_getaffinity(0))
    return ",".join(str(c) for c in allowed[-2:])


def pin(cpus):
    # Pins this process, and so every program it starts from here on; the X server, started
    # before, is left where it was. The programs are not started through taskset, whose own
    # exec would then be timed as part of theirs.
    subprocess.run(["taskset", "-pc", cpus, str(os.getpid())], check=True,
                   stdout=subprocess.DEVNULL)
    return sorted(os.sched_getaffinity(0))


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise SystemExit(f"no VmHWM for process {pid}")


def complete_mark(output):
    at = output.find(MARK)
    return at >= 0 and b"\n" in output[at:]


def run_once(env, program):
    """Returns (ms from exec to the first frame, peak MB at that point)."""
    read_fd, write_fd = os.pipe()
    start = time.monotonic_ns()
    pid = os.posix_spawn(program, [program], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_fd, 2),
                                       (os.POSIX_SPAWN_CLOSE, read_fd)])
    os.close(write_fd)
    got = b""
    try:
        deadline = time.monotonic() + TIMEOUT_S
        while not complete_mark(got):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_fd], [], [], left)[0]:
                raise SystemExit(f"{program} showed no first frame in {TIMEOUT_S} s")
            chunk = os.read(read_fd, 4096)
            if not chunk:
                raise SystemExit(f"{program} ended before its first frame: {got.decode()!r}")
            got += chunk
        line = got[got.find(MARK) + len(MARK):].split(b"\n", 1)[0]
        elapsed_ms = (int(line) - start) / 1e6
        peak = peak_mb(pid)
    finally:
        os.kill(pid, signal.SIGTERM)
        _, status = os.waitpid(pid, 0)
        os.close(read_fd)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise SystemExit(f"{program} ended with {code} after SIGTERM")
    return elapsed_ms, peak


def paired(env, program, floor, pairs, fresh_store=False):
    """Floor and program in turn; with `fresh_store`, each program run has an empty cache
    folder of its own, as the first start after an installation has."""
    floor_runs, program_runs, time_ratios, peak_ratios = [], [], [], []
    for i in range(pairs):
        f = run_once(env, floor)
        program_env = env
        if fresh_store:
            program_env = dict(env, XDG_CACHE_HOME=tempfile.mkdtemp(prefix="first-start-"))
        p = run_once(program_env, program)
        if fresh_store:
            shutil.rmtree(program_env["XDG_CACHE_HOME"])
        floor_runs.append(f)
        program_runs.append(p)
        time_ratios.append(p[0] / f[0])
        peak_ratios.append(p[1] / f[1])
    return floor_runs, program_runs, time_ratios, peak_ratios


def report(title, runs):
    floor_runs, program_runs, time_ratios, peak_ratios = runs

    def med(rs, i):
        return statistics.median(r[i] for r in rs)

    print(title)
    print(f"{'program':<12}{'first frame ms':>16}{'peak MB':>10}")
    print(f"{'floor':<12}{med(floor_runs, 0):>16.1f}{med(floor_runs, 1):>10.2f}")
    print(f"{'dotwright':<12}{med(program_runs, 0):>16.1f}{med(program_runs, 1):>10.2f}")
    print(f"{'ratio':<12}{statistics.median(time_ratios):>16.2f}"
          f"{statistics.median(peak_ratios):>10.2f}")
    # How far the pairs spread: a wide band says the machine was busy meanwhile.
    tq, pq = statistics.quantiles(time_ratios), statistics.quantiles(peak_ratios)
    print(f"{'quartiles':<12}{tq[0]:>10.2f}-{tq[2]:.2f}{pq[0]:>6.2f}-{pq[2]:.2f}")


def main():
    program, floor = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 41
    if pairs < 21:
        raise SystemExit("at least 21 pairs")
    # The session's own program is kept waiting; the runs go beside it. The program's glyph
    # store is the session's: written by the first run below, read by every later one.
    with Session("sleep", ["600"]) as s:
        cpus = pin(choose_cpus())
        env = dict(s.env, DW_REPORT_FIRST_FRAME="1", SDL_VIDEODRIVER="x11")
        for _ in range(2):  # warm the caches
            run_once(env, floor)
            run_once(env, program)
        runs = paired(env, program, floor, pairs)
        first_starts = paired(env, program, floor, 21, fresh_store=True)

    report(f"{pairs} pairs, floor then program, on processors {','.join(map(str, cpus))}; "
           "medians, and the ratio's median over the pairs", runs)
    # What a start renders itself costs: after an installation, or once a font has changed.
    report("\n21 pairs more, each program run a first start (no glyph store yet)", first_starts)


if __name__ == "__main__":
    main()
