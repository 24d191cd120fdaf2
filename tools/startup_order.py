#!/usr/bin/env python3
"""Writes cmake/startup_order.ld: the program's functions that run to its first frame, first.

The kernel maps a program's code in 64 KB windows around each page it touches, so code that
runs at start-up, scattered among code that does not, brings in nearly all of it. The linker
script this writes places the functions that run up to the first presented frame together at
the front of the code, then those that run from there to the end of a run that closes right
after it, and leaves the rest where the linker puts it. A name the program no longer has is
ignored by the linker, so a stale list costs memory, never correctness: run this again after
larger changes.

usage: startup_order.py PROGRAM [OUTPUT]
PROGRAM is the optimised program (`make bench` installs one in build-bench/prefix/bin); it is
run once to write its glyph store, then under valgrind's callgrind, in an Xvfb of its own.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile

HEADER = """\
/* The functions that run to the first frame, then those that run to the end of a short run,
   each group together ahead of the rest of the code. Written by tools/startup_order.py from
   a run of the program under callgrind; a name that is gone is ignored by the linker. */
"""


def present_symbol(program):
    names = subprocess.run(["nm", program], check=True, capture_output=True, text=True).stdout
    for line in names.splitlines():
        name = line.split()[-1]
        if "SdlBackend7Present" in name:
            return name
    raise SystemExit(f"{program} has no SdlBackend::Present")


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write_fd],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as answer:
        display = answer.readline().strip()
    if not display:
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + display


def program_functions(program):
    names = subprocess.run(["nm", program], check=True, capture_output=True, text=True).stdout
    return {line.split()[-1] for line in names.splitlines() if line.split()[-2:-1] in (["t"], ["T"], ["W"])}


def functions_run(profile, own):
    """The program's own functions with any cost in one callgrind part, mangled."""
    # callgrind does not always name the program's object (not where its code is in two
    # sections, as this script's order makes it), so a name is the program's when it defines it.
    report = subprocess.run(["callgrind_annotate", "--threshold=100", "--inclusive=no", profile],
                            check=True, capture_output=True, text=True).stdout
    found = []
    for line in report.splitlines():
        if " [" not in line:
            continue
        name = re.sub(r"'\d+$", "", line.rsplit(" [", 1)[0].rsplit(":", 1)[-1])
        if name in own and name not in found:
            found.append(name)
    return found


def pattern(name):
    # A complete-object constructor or destructor is an alias of the base-object one, whose
    # name the section carries.
    names = [name]
    base = re.sub(r"([CD])1([EI])", r"\g<1>2\2", name, count=1)
    if base != name:
        names.append(base)
    return "    *(" + " ".join(f".text.{n} .text.startup.{n}" for n in names) + ")"


def main():
    program = os.path.abspath(sys.argv[1])
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        os.path.dirname(__file__), "..", "cmake", "startup_order.ld")
    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            # A child the program forks writes profiles of its own, named by its process id.
            pattern_path = os.path.join(scratch, "callgrind.%p")
            # A start as most are: the glyph store written by a run before it.
            env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                       DW_EXIT_AFTER_FIRST_FRAME="1",
                       XDG_CACHE_HOME=os.path.join(scratch, "cache"))
            if subprocess.run([program], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode != 0:
                raise SystemExit(f"{program} failed to start")
            run = subprocess.Popen(["valgrind", "--tool=callgrind", "--demangle=no",
                                    f"--callgrind-out-file={pattern_path}",
                                    f"--dump-after={present_symbol(program)}", program],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if run.wait() != 0:
                raise SystemExit(f"{program} under callgrind ended with {run.returncode}")
            profile = os.path.join(scratch, f"callgrind.{run.pid}")
            own = program_functions(program)
            to_frame = functions_run(profile + ".1", own)
            later = [profile] + sorted(glob.glob(profile + ".*"))[1:]
            after = []
            for part in later:
                after += [n for n in functions_run(part, own)
                          if n not in to_frame and n not in after]
    finally:
        server.terminate()
        server.wait()
    with open(output, "w") as script:
        script.write(HEADER)
        script.write("SECTIONS\n{\n  .text.hot : {\n")
        # The C run-time start-up code, which no function section holds.
        script.write("    *Scrt1.o(.text)\n    *crtbeginS.o(.text)\n")
        # By name within each group, so that a new list differs from the last by what changed.
        for name in sorted(to_frame) + sorted(after):
            script.write(pattern(name) + "\n")
        script.write("  }\n}\nINSERT BEFORE .text;\n")
    print(f"{output}: {len(to_frame)} functions to the first frame, {len(after)} after it")


if __name__ == "__main__":
    main()
