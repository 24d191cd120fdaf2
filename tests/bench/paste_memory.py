"""The peak memory of a 64 MB paste into a number edit, above the idle program's.

The program runs in its own Xvfb; xclip offers 64 MB of hexadecimal digits, which are pasted
into the first row's hexadecimal edit (which takes them) with Shift+Insert. The peak resident
set (VmHWM in /proc/PID/status) after the paste, less the resident set while idle, is set
beside the text's size. Measured, not judged: the aim is at most 3 x the text.
usage: paste_memory.py PROGRAM [MEGABYTES]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Session, _wait_for  # noqa: E402

MB = 1 << 20
HEX_1 = (4 + 2 + 190 + 20, 23 + 15 + 15 + 10)


def status_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise KeyError(field)


def main():
    program = sys.argv[1]
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 64
    size = megabytes * MB
    with Session(program) as s:
        wid = s.window("Dotwright")
        x, y, _, _ = s.geometry(wid)
        s.settle(0.5)
        idle = status_kb(s.program.pid, "VmRSS")
        xclip = s._spawn(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=s.env,
                         stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
        xclip.stdin.write(b"0123456789abcdef" * (size // 16))
        xclip.stdin.close()
        _wait_for("xclip to own the text", lambda: len(subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], env=s.env, capture_output=True,
            timeout=60).stdout) == size, timeout=120)
        s.click(x + HEX_1[0], y + HEX_1[1])
        s.key("Home", "shift+End", "shift+Insert")
        # The edit holds the text once it has taken it; what comes after it is painting.
        _wait_for("the paste", lambda: status_kb(s.program.pid, "VmRSS") - idle >
                  size // 1024, timeout=60)
        s.settle(3.0)
        peak = status_kb(s.program.pid, "VmHWM")
        output = s.output().strip()
    above = (peak - idle) * 1024
    print(f"paste of {megabytes} MB: peak {peak / 1024:.0f} MB, idle {idle / 1024:.0f} MB, "
          f"{above / MB:.0f} MB above idle = {above / size:.2f} x the text (aim: at most 3 x)"
          + (f"; the program said: {output}" if output else ""))


if __name__ == "__main__":
    main()
