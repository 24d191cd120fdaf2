"""Runs a program in its own Xvfb, drives it with xdotool and reads what it shows.

Every process the harness starts belongs to the session and is ended when the session closes,
whatever happens in between. Its X server leaves no lock file or socket behind, even when the
test process itself is killed.
"""

import ctypes
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time


# The programs under test: the installed one, and the probe window of the standard controls.
BINARY = os.environ.get("DW_BINARY", "dotwright")
PROBE = os.environ.get("DW_PROBE", "dotwright_probe")
TITLE = "Dotwright"

# An unlit and a lit cell's colour as the screen shows them: R 128, G 128, B 255, and black.
UNLIT = (128, 128, 255)
LIT = (0, 0, 0)

# Window coordinates of the classic frame: the client area starts inside the 4 px frame and
# the 19 px caption.
FRAME = 4
CAPTION = 19
CLIENT = (FRAME, FRAME + CAPTION)
# The main window: its stored outer place, and Panel1 (at 2, 15 in GroupBox1 at 0, 0 of the
# client area), which holds the cells, the edits and the buttons.
MAIN_PLACE = (192, 122, 326, 290)
PANEL = (CLIENT[0] + 2, CLIENT[1] + 15)
# The edits' tops on Panel1, by row, and their left edges, by kind.
EDIT_TOPS = {"dec": [15, 37, 59, 80, 102, 124, 145, 167],
             "hex": [15, 37, 59, 80, 103, 125, 145, 167],
             "bin": [15, 38, 59, 80, 103, 125, 145, 167]}
EDIT_LEFTS = {"dec": 146, "hex": 190, "bin": 234}


def caption_button(width, k):
    """The centre of a caption button of a window `width` wide, in window coordinates, counted
    from the right: 0 close, 1 maximise, 2 minimise."""
    return width - FRAME - 2 - 8 - 16 * k - (2 if k else 0), FRAME + 2 + 7


def cell_centre(k):
    """The centre of cell k (1 to 40, row by row) in window coordinates."""
    r, c = (k - 1) // 5, (k - 1) % 5
    return PANEL[0] + 20 + 23 * c + 8, PANEL[1] + 16 + 22 * r + 8


def edit_centre(kind, row=1):
    """A point well inside the edit of a kind ("dec", "hex", "bin") and row, in window
    coordinates."""
    return PANEL[0] + EDIT_LEFTS[kind] + 20, PANEL[1] + EDIT_TOPS[kind][row - 1] + 10


class E2EError(AssertionError):
    pass


def skip_or_fail(test, reason):
    """Skips a test that cannot run here; fails it where every test must run (in CI).

    The reason is a missing tool or a condition of the machine (no user namespaces, a font
    folder that cannot be covered). CI fails for both: it runs on this machine, and a test
    that skipped there would hide coverage lost."""
    if os.environ.get("DW_REQUIRE_E2E") == "1":
        test.fail(f"{reason}, and DW_REQUIRE_E2E wants every end-to-end test run")
    test.skipTest(reason)


def need(test, *tools):
    """Skips (or in CI fails, see skip_or_fail) a test whose tools are not all installed."""
    for tool in tools:
        if not shutil.which(tool):
            skip_or_fail(test, f"{tool} is missing")


def fake_opener(test, script):
    """Puts a shell script of its own first on the PATH as xdg-open, for as long as the test
    runs: `script` is its body, where @FOLDER@ names a folder of the test's own for what the
    script writes. Returns that folder and the environment that finds the script."""
    folder = tempfile.TemporaryDirectory(prefix="dw-opener-")
    test.addCleanup(folder.cleanup)
    opener = os.path.join(folder.name, "xdg-open")
    with open(opener, "w") as f:
        f.write("#!/bin/sh\n" + script.replace("@FOLDER@", folder.name))
    os.chmod(opener, 0o755)
    return folder.name, {"PATH": folder.name + os.pathsep + os.environ.get("PATH", "")}


_PR_SET_PDEATHSIG = 1


def _end_with_parent():
    """Run in the child before exec: SIGTERM when the process that started it dies, so a test
    killed (by ctest's timeout, say) still takes its X server down cleanly."""
    parent = os.getppid()
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
    if os.getppid() != parent:
        os._exit(1)


def _wait_for(what, check, timeout=10.0, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise E2EError(f"timed out waiting for {what}")
        time.sleep(step)


def _listening(address):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        try:
            s.connect(address)
            return True
        except OSError:
            return False


def _remove_leftovers(number, pid):
    """Removes the lock file and socket of display `number` that the ended server `pid` left,
    unless another server has taken the number over since."""
    lock = f"/tmp/.X{number}-lock"
    try:
        with open(lock) as f:
            owner = int(f.read().strip())
    except (OSError, ValueError):
        owner = None
    if owner not in (None, pid):
        return
    path = f"/tmp/.X11-unix/X{number}"
    # A server listens on the path and on its twin in the abstract namespace.
    if not _listening(path) and not _listening("\0" + path):
        for leftover in (path, lock) if owner == pid else (path,):
            try:
                os.unlink(leftover)
            except FileNotFoundError:
                pass


class Screen:
    """A screenshot as raw RGB bytes."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class Launched:
    """A program started in a session, with what it wrote."""

    def __init__(self, process, out):
        self.process, self._out = process, out

    def output(self):
        self._out.flush()
        self._out.seek(0)
        return self._out.read()


class Session:
    def __init__(self, program, args=(), width=1024, height=768, env=None,
                 window_manager=False, wm_config=None):
        self._procs = []
        self._outputs = []
        self.display = None
        self.program = None
        self._tmp = tempfile.TemporaryDirectory(prefix="dw-e2e-")
        try:
            self._start_x(width, height)
            if window_manager:
                self._start_window_manager(wm_config)
            self._main = self.launch(program, args, env)
            self.program = self._main.process
        except BaseException:
            self.close()
            raise

    # -- processes --------------------------------------------------------------------------
    def _spawn(self, argv, **kw):
        p = subprocess.Popen(argv, start_new_session=True, **kw)
        self._procs.append(p)
        return p

    def spawn(self, argv, **kw):
        """Starts a helper process on the session's display (its environment unless `env` says
        otherwise); it is ended with the session. Popen's options pass through."""
        kw.setdefault("env", self.env)
        return self._spawn(argv, **kw)

    def _start_x(self, width, height):
        # Xvfb picks a free display itself and tells its number, so parallel sessions never race
        # for one.
        read_fd, write_fd = os.pipe()
        try:
            x = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, preexec_fn=_end_with_parent)
            os.close(write_fd)
            write_fd = None
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read_fd, 16)
                if not chunk:
                    raise E2EError(f"Xvfb did not start ({x.poll()})")
                number += chunk
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)
        self.display = f":{int(number)}"
        self._x = x
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        # The window at its own size, whatever scale the desktop running the tests has.
        self.env["DOTWRIGHT_SCALE"] = "1"
        # What the program keeps between runs stays in the session: its first start is a first
        # start, whatever ran before on this machine.
        self.cache_home = os.path.join(self._tmp.name, "cache")
        self.env["XDG_CACHE_HOME"] = self.cache_home

    def _start_window_manager(self, config=None):
        """Starts openbox; `config`, when given, is the text of its rc.xml."""
        home = os.path.join(self._tmp.name, "wm-home")
        os.mkdir(home)
        if config is not None:
            os.makedirs(os.path.join(home, ".config", "openbox"))
            with open(os.path.join(home, ".config", "openbox", "rc.xml"), "w") as f:
                f.write(config)
        self._spawn(["openbox", "--sm-disable"], env=dict(self.env, HOME=home),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def running():
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
            return "window id" in r.stdout
        if shutil.which("xprop"):
            _wait_for("the window manager", running)
            # It announces itself before it has taken over the screen.
            time.sleep(0.3)
        else:
            time.sleep(1.5)

    def x_server(self):
        """The session's Xvfb process, for tests that end it under the program."""
        return self._x

    def launch(self, program, args=(), env=None):
        """Starts a program on the session's display; its stdout and stderr go to one file."""
        out = open(os.path.join(self._tmp.name, f"output-{len(self._outputs)}"), "w+")
        self._outputs.append(out)
        # The child gets the default action for SIGINT even when this process ignores it, as
        # a background job of a shell does, so a test can send it.
        p = self._spawn([program] + list(args), env=dict(self.env, **(env or {})), stdout=out,
                        stderr=subprocess.STDOUT,
                        preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        return Launched(p, out)

    def close(self):
        for p in reversed(self._procs):
            if p is getattr(self, "_x", None):
                self._end_x()
            elif p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        self._procs.clear()
        for out in self._outputs:
            out.close()
        self._outputs.clear()
        self._tmp.cleanup()

    def _end_x(self):
        # Asked to end, the server removes its socket (and lock file, where it makes one)
        # itself; one that had to be killed, here or by a test, leaves them behind.
        x = self._x
        if x.poll() is None:
            x.terminate()
            try:
                x.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(x.pid, signal.SIGKILL)
                x.wait()
        if self.display is not None:
            _remove_leftovers(int(self.display[1:]), x.pid)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def output(self):
        return self._main.output()

    def wait_exit(self, timeout=10.0):
        try:
            return self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("the program did not end")

    def signal(self, sig):
        self.program.send_signal(sig)

    # -- X ----------------------------------------------------------------------------------
    def run(self, *argv, check=True, input=None):
        r = subprocess.run(list(argv), env=self.env, capture_output=True, text=True,
                           input=input, timeout=20)
        if check and r.returncode != 0:
            raise E2EError(f"{argv[0]} failed: {r.stderr.strip()}")
        return r.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def window(self, title, timeout=10.0):
        def find():
            if self.program.poll() is not None:
                raise E2EError(f"the program ended early ({self.program.returncode}): "
                               f"{self.output()}")
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               env=self.env, capture_output=True, text=True)
            ids = r.stdout.split()
            return ids[0] if ids else None
        return _wait_for(f"the window '{title}'", find, timeout)

    def geometry(self, wid):
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        g = dict(line.split("=", 1) for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def screenshot(self, path=None):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, timeout=20, check=True).stdout
        if path:
            subprocess.run(["import", "-window", "root", path], env=self.env, check=True,
                           timeout=20)
        w, h = self.screen_size()
        return Screen(w, h, data)

    def screen_size(self):
        w, h = self.xdotool("getdisplaygeometry").split()
        return int(w), int(h)

    def settle(self, seconds=0.15):
        time.sleep(seconds)

    def wait_pixel(self, x, y, rgb, timeout=5.0):
        """Waits until the screen pixel at x, y has colour rgb; returns the last screenshot."""
        last = [None]

        def check():
            last[0] = self.screenshot()
            return last[0].pixel(x, y) == tuple(rgb)
        try:
            _wait_for(f"pixel {x},{y} to be {rgb}", check, timeout, step=0.05)
        except E2EError:
            raise E2EError(f"pixel {x},{y} is {last[0].pixel(x, y)}, not {tuple(rgb)}")
        return last[0]

    def click(self, x, y, button=1, repeat=1):
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, button)

    def key(self, *keys):
        self.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)

    def clipboard(self):
        return self.run("xclip", "-selection", "clipboard", "-o", check=False)

    def clipboard_bytes(self, target=None, timeout=20):
        """What the clipboard holds, as bytes (in the form `target`, when given); None when
        nothing answers in time."""
        try:
            r = subprocess.run(["xclip", "-selection", "clipboard", "-o"] +
                               (["-t", target] if target else []),
                               env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        return r.stdout if r.returncode == 0 else None

    def offer_clipboard(self, data, target=None, timeout=5.0):
        """Puts `data` (text, as UTF-8, or bytes) on the clipboard with xclip, which stays behind
        to serve it as one of the session's processes; with `target`, in that one form only, as
        xclip then refuses every other. Returns xclip's process once it serves the data."""
        data = data.encode("utf-8") if isinstance(data, str) else data
        p = self._spawn(["xclip", "-selection", "clipboard", "-i", "-quiet"] +
                        (["-t", target] if target else []), env=self.env,
                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        p.stdin.write(data)
        p.stdin.close()
        if target:
            def serves():
                targets = self.clipboard_bytes("TARGETS", timeout) or b""
                return target in targets.decode("ascii", "replace").split()
        else:
            def serves():
                return self.clipboard_bytes(timeout=timeout) == data
        _wait_for(f"xclip to offer {target or 'the text'}", serves, timeout=2 * timeout)
        return p

    def set_clipboard(self, text):
        self.offer_clipboard(text)


class Window:
    """A top-level window of a session: where it is, and its points on the screen. At a
    `scale` of N (DOTWRIGHT_SCALE) each of its pixels is N x N pixels of the screen."""

    def __init__(self, session, wid, scale=1):
        self.s, self.wid, self.scale = session, wid, scale
        self.place()

    @classmethod
    def find(cls, session, title=TITLE, timeout=20, scale=1):
        """Waits for the shown window titled `title`; the main window also until it is drawn."""
        w = cls(session, session.window(title, timeout=timeout), scale=scale)
        if isinstance(w, MainWindow):
            w.wait_drawn()
        return w

    def geometry(self):
        """The window's outer place as the X server has it now: x, y, width, height."""
        return self.s.geometry(self.wid)

    def place(self):
        """Reads the window's place again (after a move or a resize) and returns it."""
        self.x, self.y, self.w, self.h = self.geometry()
        return self.x, self.y, self.w, self.h

    def at(self, p):
        """The screen point in the middle of the window's pixel p, where the window was last
        placed."""
        n = self.scale
        return self.x + p[0] * n + n // 2, self.y + p[1] * n + n // 2

    def wait_geometry(self, want, what, timeout=5.0):
        """Waits until the window's place is `want`; then it is the window's place."""
        try:
            _wait_for(what, lambda: self.geometry() == tuple(want), timeout)
        except E2EError:
            raise E2EError(f"{what}: the window is at {self.geometry()}, not {tuple(want)}")
        self.place()


class MainWindow(Window):
    """The program's main window: its cells and edits on the screen."""

    def cell(self, k):
        return self.at(cell_centre(k))

    def edit(self, kind, row=1):
        return self.at(edit_centre(kind, row))

    def cell_colour(self, shot, k):
        return shot.pixel(*self.cell(k))

    def click_cell(self, k):
        self.s.click(*self.cell(k))

    def wait_drawn(self, timeout=10.0):
        """Waits for the first frame: it is up once the cells are drawn. Returns the shot."""
        return self.s.wait_pixel(*self.cell(1), UNLIT, timeout)


def start_session(test, program=BINARY, args=(), title=TITLE, window_class=MainWindow, timeout=20,
                  scale=1, **session_options):
    """Starts a session running `program`, closed when the test ends, and waits for its window
    titled `title`; for the main window, until it is drawn too. Returns the session and the
    window. `session_options` go to Session (env, window_manager, wm_config, width, height)."""
    s = Session(program, args, **session_options)
    test.addCleanup(s.close)
    return s, window_class.find(s, title, timeout, scale)


def message_box_text(session, exclude, timeout=10.0):
    """Waits for a message box of the program (a shown window named Dotwright other than the
    windows in `exclude`), reads its text as the classic box gives it with Ctrl+C, closes it
    with Enter and returns the text. The copy takes the clipboard from its owner."""
    def box():
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dotwright$"],
                           env=session.env, capture_output=True, text=True)
        ids = [w for w in r.stdout.split() if w not in exclude]
        return ids[0] if ids else None
    wid = _wait_for("the message box", box, timeout)
    session.xdotool("windowfocus", "--sync", wid)
    session.key("ctrl+c")
    text = _wait_for("the box's text", lambda: "---" in (session.clipboard() or "") and
                     session.clipboard(), timeout=5)
    session.key("Return")
    _wait_for("the box to close", lambda: box() is None, timeout=5)
    return text
