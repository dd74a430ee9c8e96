"""A headless Wine desktop of its own for one end-to-end test.

Each WineDesktop owns, inside the test's temporary folder: an Xvfb display (1280x800x24), a copy
of the prepared Wine prefix (drive Z: removed, so nothing run inside reaches the host's files),
a persistent wineserver, Wine's virtual desktop, and a program folder C:\\ZEVO holding the exes
under test. It is driven from outside: the probe (zevo-probe.exe, run in the same prefix) lists
windows and pokes controls, xdotool sends real keys and clicks, ImageMagick takes screenshots.

Synchronisation is always by polling a condition (`wait_for`), never by fixed sleeps.
"""

from __future__ import annotations

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Optional, TypeVar

REPO = Path(__file__).resolve().parents[2]
SCRIPTS = REPO / "scripts"
BUILD_DIR = Path(os.environ.get("ZEVO_WINDOWS_BUILD", REPO / "build" / "windows"))
SCREENS_DIR = Path(os.environ.get("ZEVO_E2E_SCREENS", REPO / "build" / "e2e-screens"))
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 800
PROGRAM_FOLDER = "ZEVO"  # C:\ZEVO inside the prefix
MAIN_CAPTION = "桌面图标Lumo 1.7"
MAIN_CLASS = "ZevoMainWindow"
SETTINGS_DIALOG_CLASS = "ZevoSettingsDialog"  # also the group manager's and the hotkey panel's
MENU_CLASS = "#32768"  # every popup menu window
MESSAGE_BOX_CLASS = "#32770"  # the system's dialog boxes: message boxes and input boxes

T = TypeVar("T")


class E2EError(AssertionError):
    """A harness step failed; raised as an assertion so pytest shows it as a test failure."""


def built_exe(name: str) -> Path:
    """Finds an exe of the Windows build (zevo.exe, zevo-probe.exe, ...)."""
    for candidate in sorted(BUILD_DIR.rglob(name)):
        if candidate.is_file() and "CMakeFiles" not in candidate.parts:
            return candidate
    raise E2EError(f"{name} is not built under {BUILD_DIR}; build the windows preset first")


def wait_for(condition: Callable[[], T], timeout: float, message: str,
             interval: float = 0.05) -> T:
    """Polls `condition` until it returns something truthy and returns that; fails the test with
    `message` when `timeout` seconds pass first."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise E2EError(f"timed out after {timeout} s: {message}")
        time.sleep(interval)


def parse_ini(text: str) -> dict[str, dict[str, str]]:
    """Reads a settings file the way the program must: names without regard to ASCII case, blanks
    around names and values trimmed, the first of duplicate sections and keys wins. Kept simple
    on purpose: the tests only need to see what was written."""
    sections: dict[str, dict[str, str]] = {}
    current: Optional[dict[str, str]] = sections.setdefault("", {})
    for line in re.split(r"\r\n|\n|\r", text):
        stripped = line.strip(" \t")
        if stripped.startswith("[") and "]" in stripped:
            name = stripped[1:stripped.rindex("]")].strip(" \t").lower()
            current = sections.setdefault(name, {})
        elif "=" in stripped and not stripped.startswith(";"):
            key, value = stripped.split("=", 1)
            current.setdefault(key.strip(" \t").lower(), value.strip(" \t"))
    return sections


def run_to_files(command: list[str], timeout: float, **kwargs) -> subprocess.CompletedProcess:
    """subprocess.run with the output captured through files instead of pipes: a Wine process
    may leave a helper behind that inherits its streams, and a pipe would then never close."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                **kwargs)
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            raise E2EError(f"{' '.join(command)} did not finish in {timeout} s")
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(command, proc.returncode, out.read(), err.read())


@dataclass
class WinProcess:
    """A program started in the desktop: the Linux process of its Wine loader and its Windows
    process id (the one windows report)."""
    popen: subprocess.Popen
    pid: int  # -1 when the process ended before Windows listed it
    log: Path

    def exited(self) -> bool:
        return self.popen.poll() is not None


class WineDesktop:
    def __init__(self, root: Path):
        self.root = root
        self.prefix = root / "prefix"
        self.program_dir = self.prefix / "drive_c" / PROGRAM_FOLDER
        self.display: Optional[str] = None
        self._xvfb: Optional[subprocess.Popen] = None
        self._explorer: Optional[subprocess.Popen] = None
        self._processes: list[WinProcess] = []
        self._started = False

    # ---- environment -------------------------------------------------------------------------

    def wine_env(self) -> dict[str, str]:
        """The environment of every Wine process (see the guide on Wine): only Wine processes get
        the Chinese locale, so the harness's own tools keep speaking as usual."""
        env = dict(os.environ)
        for name in ("WINESERVER", "WINELOADER", "WINEDLLPATH"):
            env.pop(name, None)
        env.update({
            "WINEPREFIX": str(self.prefix),
            "WINEARCH": "win64",
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "LANG": "zh_CN.UTF-8",
            "LC_ALL": "zh_CN.UTF-8",
            "XDG_DATA_HOME": str(self.root / "xdg-data"),
            "ALSA_CONFIG_PATH": str(self.root / "asound-null.conf"),
            "HOME": str(self.root / "home"),
        })
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def x_env(self) -> dict[str, str]:
        env = dict(os.environ)
        env["DISPLAY"] = self.display or ""
        return env

    # ---- life cycle --------------------------------------------------------------------------

    def start(self) -> "WineDesktop":
        self.root.mkdir(parents=True, exist_ok=True)
        for sub in ("home", "xdg-data"):
            (self.root / sub).mkdir(exist_ok=True)
        (self.root / "asound-null.conf").write_text(
            "</usr/share/alsa/alsa.conf>\npcm.!default { type null }\nctl.!default { type null }\n")
        self._start_xvfb()
        subprocess.run([str(SCRIPTS / "prepare-prefix.sh"), str(self.root)], check=True,
                       stdout=subprocess.DEVNULL)
        self.program_dir.mkdir(parents=True, exist_ok=True)
        self.install(built_exe("zevo-probe.exe"))
        self._started = True
        # The first Wine process of a prefix starts Wine's services, and they inherit its
        # standard streams: a pipe held by them would never reach end-of-file. So the server and
        # the services are started here with no pipes, and the probe's output goes to files.
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL, env=self.wine_env(), cwd=self.root)
        subprocess.run(["wineserver", "-p"], check=True, **quiet)
        subprocess.run(["wine", "cmd", "/c", "exit"], timeout=60, **quiet)
        self._explorer = subprocess.Popen(
            ["wine", "explorer", f"/desktop=Default,{SCREEN_WIDTH}x{SCREEN_HEIGHT}"], **quiet)
        wait_for(lambda: self.screen().get("tray") is not None, 30,
                 "Wine's virtual desktop did not come up")
        return self

    def _start_xvfb(self) -> None:
        # -displayfd lets Xvfb pick a free display number itself and tells us once it is ready.
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise E2EError("Xvfb did not start")
        self.display = f":{number}"

    def stop(self) -> None:
        if self._started:
            subprocess.run(["wineserver", "-k"], env=self.wine_env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=30)
            for proc in [p.popen for p in self._processes] + [self._explorer]:
                if proc is not None:
                    try:
                        proc.wait(timeout=10)
                    except subprocess.TimeoutExpired:
                        proc.kill()
                        proc.wait()
            self._started = False
        if self._xvfb is not None:
            self._xvfb.send_signal(signal.SIGTERM)
            try:
                self._xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._xvfb.kill()
                self._xvfb.wait()
            self._xvfb = None

    # ---- the program folder ------------------------------------------------------------------

    def install(self, exe: Path, name: Optional[str] = None) -> Path:
        target = self.program_dir / (name or exe.name)
        shutil.copy2(exe, target)
        return target

    def ini_path(self, name: str = "TAVO.INI") -> Path:
        return self.program_dir / name

    def write_ini(self, content: str | dict[str, dict[str, str]], name: str = "TAVO.INI") -> Path:
        """Writes a settings file as the program keeps it: GB18030 with CR LF line ends. A dict
        gives sections of keys; a string is written as it stands."""
        if isinstance(content, dict):
            lines = []
            for section, keys in content.items():
                lines.append(f"[{section}]")
                lines.extend(f"{key}={value}" for key, value in keys.items())
            content = "\r\n".join(lines) + "\r\n"
        path = self.ini_path(name)
        path.write_bytes(content.encode("gb18030"))
        return path

    def read_ini(self, name: str = "TAVO.INI") -> Optional[str]:
        path = self.ini_path(name)
        return path.read_bytes().decode("gb18030") if path.exists() else None

    def ini_value(self, section: str, key: str, name: str = "TAVO.INI") -> Optional[str]:
        text = self.read_ini(name)
        if text is None:
            return None
        return parse_ini(text).get(section.lower(), {}).get(key.lower())

    # ---- programs ----------------------------------------------------------------------------

    def win_pids(self, exe_name: str) -> set[int]:
        return {p["pid"] for p in self.probe("ps", "--name", exe_name)}

    def start_program(self, exe_name: str, *args: str) -> WinProcess:
        """Starts an exe of the program folder with the program folder as its current folder and
        returns once Windows lists its process."""
        before = self.win_pids(exe_name)
        log = self.root / f"{exe_name}.{len(self._processes)}.log"
        with open(log, "wb") as out:
            popen = subprocess.Popen(["wine", exe_name, *args], cwd=self.program_dir,
                                     env=self.wine_env(), stdin=subprocess.DEVNULL, stdout=out,
                                     stderr=subprocess.STDOUT)
        def started():
            new = self.win_pids(exe_name) - before
            if new:
                return min(new)
            # A program may end before it is ever seen (a second instance that hands over).
            return -1 if popen.poll() is not None else None

        pid = wait_for(started, 20, f"{exe_name} did not start")
        process = WinProcess(popen, pid, log)
        self._processes.append(process)
        return process

    def start_zevo(self, *args: str) -> WinProcess:
        if not (self.program_dir / "zevo.exe").exists():
            self.install(built_exe("zevo.exe"))
        return self.start_program("zevo.exe", *args)

    # ---- the probe ---------------------------------------------------------------------------

    def probe_raw(self, *args: str, timeout: float = 60) -> subprocess.CompletedProcess:
        """Runs the probe once more or takes it by its output where Wine, not the probe,
        failed; the probe itself says why whenever it fails ("zevo-probe: ...")."""
        def run() -> subprocess.CompletedProcess:
            return run_to_files(["wine", "zevo-probe.exe", *map(str, args)],
                                cwd=self.program_dir, env=self.wine_env(), timeout=timeout)

        result = run()
        if result.returncode != 0 and not result.stdout and not result.stderr:
            # Not a word: Wine did not get the probe started at all (seen once on a loaded
            # machine).
            time.sleep(0.5)
            result = run()
        if (result.returncode != 0 and b"dl-fini.c" in result.stderr
                and b"zevo-probe:" not in result.stderr):
            # Wine's loader sometimes trips an assertion of glibc's while the process is being
            # torn down, after the probe has done its work and written all it had to say.
            result.returncode = 0
        return result

    def probe(self, *args: str, timeout: float = 60):
        """Runs the probe and returns its JSON output parsed (None for commands that print
        nothing); a failing probe fails the test with the probe's message."""
        result = self.probe_raw(*args, timeout=timeout)
        if result.returncode != 0:
            raise E2EError(f"zevo-probe {' '.join(map(str, args))} failed "
                           f"({result.returncode}): {result.stderr.decode(errors='replace')}")
        out = result.stdout.decode("utf-8").strip()
        return json.loads(out) if out else None

    def screen(self) -> dict:
        result = self.probe_raw("screen")
        return json.loads(result.stdout) if result.returncode == 0 and result.stdout else {}

    def windows(self, **filters) -> list[dict]:
        """Top-level windows with their control trees; filters: pid, cls, title, visible."""
        args = ["list"]
        if "pid" in filters:
            args += ["--pid", str(filters["pid"])]
        if "cls" in filters:
            args += ["--class", filters["cls"]]
        if "title" in filters:
            args += ["--title", filters["title"]]
        if filters.get("visible"):
            args.append("--visible")
        return self.probe(*args)

    def wait_window(self, timeout: float = 15, **filters) -> dict:
        description = ", ".join(f"{k}={v!r}" for k, v in filters.items())
        return wait_for(lambda: (self.windows(**filters) or [None])[0], timeout,
                        f"no window with {description}")

    # ---- X input and screenshots -------------------------------------------------------------

    def xdotool(self, *args: str) -> str:
        result = subprocess.run(["xdotool", *map(str, args)], env=self.x_env(),
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            raise E2EError(f"xdotool {' '.join(map(str, args))}: {result.stderr.decode()}")
        return result.stdout.decode()

    def key(self, *keys: str) -> None:
        self.xdotool("key", "--delay", "50", *keys)

    def click(self, x: int, y: int, button: int = 1) -> None:
        self.xdotool("mousemove", "--sync", x, y, "click", button)

    def screenshot(self, path: Path) -> Path:
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["import", "-window", "root", str(path)], env=self.x_env(), check=True,
                       timeout=30)
        return path

    def region_rgb(self, x: int, y: int, width: int, height: int) -> bytes:
        """Raw RGB bytes of a screen region, for pixel checks without an imaging library."""
        result = subprocess.run(
            ["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
             "-depth", "8", "rgb:-"], env=self.x_env(), capture_output=True, check=True,
            timeout=30)
        return result.stdout

    def tray_icon_point(self) -> tuple[int, int]:
        """Where the first tray icon sits: the right end of the virtual desktop's taskbar."""
        return SCREEN_WIDTH - 11, SCREEN_HEIGHT - 10


def flatten(windows: Iterable[dict]) -> list[dict]:
    """Every window of the trees, parents before children."""
    out = []
    for window in windows:
        out.append(window)
        out.extend(flatten(window.get("children", [])))
    return out


# Control ids of the launcher's cells: ten page tabs, then slot and caption of each slot in turn.
FIRST_TAB_ID, FIRST_SLOT_ID = 1100, 1110


def slot_id(slot: int) -> int:
    return FIRST_SLOT_ID + 2 * (slot - 1)


def caption_id(slot: int) -> int:
    return FIRST_SLOT_ID + 2 * (slot - 1) + 1


# The launcher's group buttons as the probe lists them: drawn by the main window, they are its
# windowless children with these ids (the page tabs, icons and captions follow from 1100).
GROUP_BUTTON_IDS = range(1001, 1011)


def group_buttons(windows: Iterable[dict]) -> list[dict]:
    """The visible group buttons among the windows' children, in their order."""
    return [c for c in flatten(windows) if c.get("class") == "(windowless)"
            and c.get("id") in GROUP_BUTTON_IDS and c.get("visible")]


def group_button(windows: Iterable[dict], text: str) -> dict | None:
    return next((c for c in group_buttons(windows) if c["text"] == text), None)


def centre(control: dict) -> tuple[int, int]:
    """The middle of a window or control, in screen pixels."""
    left, top, right, bottom = control["rect"]
    return (left + right) // 2, (top + bottom) // 2


# Where the program notes that its first run, which opens the home page in a browser, is over.
FIRST_RUN_KEY = "HKCU\\Software\\Classes\\CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo"


def skip_first_run_page(desktop) -> None:
    """Marks the first run as done: no home page opens in a browser over the window."""
    result = run_to_files(["wine", "reg", "add", FIRST_RUN_KEY, "/ve", "/d", "1.7", "/f"],
                          timeout=60, cwd=desktop.root, env=desktop.wine_env())
    assert result.returncode == 0, result.stderr.decode(errors="replace")


def dialog_now(desktop, process, cls: str = SETTINGS_DIALOG_CLASS) -> dict:
    """The program's visible dialog of that class as it is now, once it shows."""
    return desktop.wait_window(cls=cls, visible=True, pid=process.pid)


def main_window(desktop, pid: int, timeout: float = 20, **filters) -> dict:
    """The main window of the zevo.exe with `pid` (filters: visible=True ...)."""
    return desktop.wait_window(timeout=timeout, pid=pid, cls=MAIN_CLASS, **filters)


def press_until(desktop, keys, condition: Callable[[], T], message: str, tries: int = 5,
                each: float = 3.0) -> T:
    """Presses the keys, then waits for the condition; presses again only when it did not come:
    a key press can be lost while the desktop is busy, and a hotkey is registered by a timer that
    may not have fired yet."""
    for _ in range(tries):
        desktop.key(keys)
        try:
            return wait_for(condition, each, message)
        except AssertionError:
            continue
    raise AssertionError(message)
