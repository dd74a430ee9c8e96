#!/usr/bin/env python3
"""Times zevo.exe from its start to its first page shown, on the reference settings file, on a
headless Wine desktop of its own, side by side with two floors started and seen the same way:
same_imports_window.exe (bench/wine/same_imports_window.cpp), a window that loads zevo.exe's
DLLs with its manifest and starts the common controls, COM and OLE, and the bare window of a
tiny program (zevo-e2e-demo.exe). Needs a Windows build (ZEVO_WINDOWS_BUILD, default
build/windows).

    bench/wine/cold_start.py [RUNS] [--small] [--real | --both] [--trace]

The timing is done inside Wine by cold_start_timer.exe (bench/wine/cold_start_timer.cpp): it
starts the exe itself and looks at the window tree every 2 ms, so no probe start-up is counted.
The first page counts as shown when the main window carries the first group's name (given when
the first page is loaded) and the program has gone idle (its first paint, which draws the icons
and captions, handled). Runs of ZEVO and
of the floors alternate, so a busy machine slows all alike. Each start of ZEVO waits until its
settings file is more than 2 s old, as it is when a user starts the program.

--small uses a 1.2 MB file (no picture and web-mark keys) instead of the 1.7 MB one;
--real gives the first group (the one shown) records that name real things with real icons,
made in the prefix by real_icons_setup.exe (bench/wine/real_icons): programs of the system
folder, shortcuts to them, a folder, documents and an icon file on every page; the other groups
stay as they are (programs that do not exist). It is timed twice: with the icon cache file the
runs before left (warm), and with the cache file removed before each start (cold, a first start
ever);
--both times the fictional file and both real ones in one run, each in a folder of its own, all
starts alternating;
--trace also prints one start-up trace of each variant (ZEVO_STARTUP_TRACE).

ZEVO's pictures come after the first paint, from a worker: every start of ZEVO is also traced,
and the figures say when the first page's last picture was painted (the trace's mark), and how
long after the first paint that was."""

import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from zevo_e2e import WineDesktop, built_exe, wait_for  # noqa: E402

GUID = "{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}"


def group_name(g: int) -> str:
    return f"常用工具组{g}"


def reference_file(small: bool = False, first_group_keys: str = "") -> str:
    """The same file as bench/reference_file.cpp, with the window shown at start-up; `small`
    leaves out each icon's picture and web-mark keys; `first_group_keys` (CRLF lines) replaces
    the records of group 1."""
    t = ["[TAVO]", "run=0", "S=0", "windows=2", "PATH=1", "[统计]", "b=50", "[组名]"]
    t += [f"{g}={group_name(g)}" for g in range(1, 51)]
    for g in range(1, 51):
        t.append(f"[{group_name(g)}]")
        if g == 1 and first_group_keys:
            t += first_group_keys.rstrip("\r\n").split("\r\n")
            t.append("count=352")
            continue
        for r in range(1, 353):
            t += [f"{r}=C:\\Program Files\\应用程序{g}\\工具{r}.exe", f"{r}m=文字处理工具{r}"]
            if not small:
                t += [f"{r}g=", f"{r}e=C:\\Icons\\{r}.ico"]
        t.append("count=352")
    t += ["[HOT]", "ALL=100"]
    for h in range(1, 101):
        t += [f"{h}=C:\\Windows\\notepad.exe", f"{h}m=记事本", f"{h}k=65", f"{h}s=3"]
    t += ["[JH]", "ALL=300"]
    for j in range(1, 301):
        t += [f"{j}sj=08:30", f"{j}lx=1", f"{j}p=C:\\Windows\\notepad.exe", f"{j}m=每日提醒任务{j}",
              f"{j}zq=0", f"{j}ST="]
    return "\r\n".join(t) + "\r\n"


def settled(path: Path) -> None:
    """Waits until the settings file was last written more than 2 s ago. Each run ends with the
    program saving its geometry; a start right after that finds the file so fresh that the
    engine compares its whole content on every re-check (a rewrite within the file system's
    time resolution would otherwise go unnoticed), which a start by a user never meets."""
    age = time.time() - path.stat().st_mtime
    if age < 2.2:
        time.sleep(2.2 - age)


def timed(desk: WineDesktop, *args: str, env: dict | None = None, linger_ms: int = 0) -> float:
    extra = ["--linger", str(linger_ms)] if linger_ms else []
    result = subprocess.run(["wine", "cold_start_timer.exe", "--runs", "1", *extra, *args],
                            cwd=desk.program_dir, env=env or desk.wine_env(),
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    lines = result.stdout.decode(errors="replace").splitlines()
    runs = [line for line in lines if line.startswith("run 1:")]
    if result.returncode != 0 or not runs:
        raise RuntimeError(f"cold_start_timer failed: {result.stderr.decode(errors='replace')}")
    return float(runs[0].split()[2])


FIRST_PAINT = "message queue idle: first page painted"
PICTURES_PAINTED = "message queue idle: first page's pictures painted"


def trace_marks(trace: Path) -> dict[str, float]:
    """The ms since process creation of each step of a start-up trace."""
    marks = {}
    for line in trace.read_text().splitlines()[1:]:
        parts = line.split(None, 2)
        if len(parts) == 3:
            marks[parts[2]] = float(parts[0])
    return marks


def real_records(desk: WineDesktop) -> str:
    """Makes the real records' files in the prefix; returns their keys."""
    result = subprocess.run(["wine", "real_icons_setup.exe", "C:\\ZevoBench"],
                            cwd=desk.program_dir, env=desk.wine_env(), stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"real_icons_setup failed: {result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8")


def spread(name: str, times: list[float]) -> str:
    return f"{name} median {statistics.median(times):.0f} ms ({min(times):.0f}-{max(times):.0f})"


class Variant:
    """One settings file of ZEVO, in a folder of its own, timed with its trace."""

    def __init__(self, name: str, folder: Path, windows_folder: str, cold_cache: bool):
        self.name, self.folder, self.cold_cache = name, folder, cold_cache
        self.ini = folder / "TAVO.INI"
        self.trace = folder / "trace.txt"
        self.windows_trace = windows_folder + "\\trace.txt"
        self.page = ["--class", "ZevoMainWindow", "--title", group_name(1),
                     windows_folder + "\\zevo.exe"]
        self.times: list[float] = []
        self.first_paint: list[float] = []
        self.pictures: list[float] = []

    def start(self, desk: WineDesktop, measured: bool) -> None:
        settled(self.ini)
        if self.cold_cache:
            (self.folder / "zevo-icons.cache").unlink(missing_ok=True)
        self.trace.unlink(missing_ok=True)
        env = desk.wine_env()
        env["ZEVO_STARTUP_TRACE"] = self.windows_trace
        t = timed(desk, *self.page, env=env, linger_ms=1500)
        wait_for(lambda: self.trace.exists(), 10, "no start-up trace was written")
        marks = trace_marks(self.trace)
        if not measured:
            return
        self.times.append(t)
        if FIRST_PAINT in marks and PICTURES_PAINTED in marks:
            self.first_paint.append(marks[FIRST_PAINT])
            self.pictures.append(marks[PICTURES_PAINTED])


def main() -> int:
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = int(args[0]) if args else 9
    small = "--small" in sys.argv
    names = ["fictional", "real", "real, cold cache"] if "--both" in sys.argv else \
        ["real", "real, cold cache"] if "--real" in sys.argv else ["fictional"]
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            for exe in ("zevo.exe", "cold_start_timer.exe", "zevo-e2e-demo.exe",
                        "same_imports_window.exe", "real_icons_setup.exe"):
                desk.install(built_exe(exe))
            # Each variant is a copy of zevo.exe in a folder of its own, with its settings file
            # (and icon cache file) beside it: C:\ZEVO for the first, C:\ZEVO\v2 ... beside it.
            variants: list[Variant] = []
            real_keys = ""
            for name in names:
                folder = desk.program_dir / f"v{len(variants) + 1}" if variants else \
                    desk.program_dir
                folder.mkdir(exist_ok=True)
                if folder != desk.program_dir:
                    shutil.copy2(desk.program_dir / "zevo.exe", folder / "zevo.exe")
                if name.startswith("real") and not real_keys:
                    real_keys = real_records(desk)
                keys = real_keys if name.startswith("real") else ""
                ini = folder / "TAVO.INI"
                ini.write_bytes(reference_file(small, keys).encode("gb18030"))
                size = ini.stat().st_size
                print(f"{name}: settings file {size} bytes ({size / 1e6:.1f} MB)")
                windows_folder = "C:\\" + str(folder.relative_to(desk.prefix / "drive_c")) \
                    .replace("/", "\\")
                variants.append(Variant(name, folder, windows_folder, name.endswith("cold cache")))
            # No first-run page: it would open a browser window during the measurement.
            subprocess.run(["wine", "reg", "add", f"HKCU\\Software\\Classes\\CLSID\\{GUID}\\Lumo",
                            "/ve", "/d", "1.7", "/f"], env=desk.wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            floors = [
                ("same-imports window", ["--title", "同导入窗口", "same_imports_window.exe"]),
                ("bare window", ["--title", "演示窗口", "zevo-e2e-demo.exe"]),
            ]
            # One start of each first, unmeasured: the first start of an exe in a fresh prefix
            # also fills Wine's caches, and the warm variant's first start writes its icon cache.
            for v in variants:
                v.start(desk, measured=False)
            for _, page in floors:
                timed(desk, *page)
            floor_times: dict[str, list[float]] = {label: [] for label, _ in floors}
            for run in range(runs):
                for v in variants:
                    v.start(desk, measured=True)
                for label, page in floors:
                    floor_times[label].append(timed(desk, *page))
                print(f"run {run + 1}: " + ", ".join(
                    [f"zevo.exe, {v.name} {v.times[-1]:.0f} ms" for v in variants] +
                    [f"{label} {t[-1]:.0f} ms" for label, t in floor_times.items()]))
            labels = [f"zevo.exe, {v.name}" for v in variants] + list(floor_times)
            width = max(len(label) for label in labels) + 1
            for v in variants:
                print(spread(f"{'zevo.exe, ' + v.name + ':':{width}}", v.times))
            for label, t in floor_times.items():
                print(spread(f"{label + ':':{width}}", t))
            same = statistics.median(floor_times[floors[0][0]])
            bare = statistics.median(floor_times[floors[1][0]])
            for v in variants:
                zm = statistics.median(v.times)
                print(f"{v.name}: first page (captions) {zm / same:.2f} x the same-imports "
                      f"window, {zm / bare:.2f} x the bare window")
                if v.pictures:
                    after = [p - f for p, f in zip(v.pictures, v.first_paint)]
                    # The trace counts from the process's creation, the timer from its own
                    # CreateProcess call: the pictures' time is the timer's plus what the trace
                    # saw between the first paint and the pictures painted.
                    whole = [t + a for t, a in zip(v.times, after)]
                    print(f"{v.name}: pictures painted {statistics.median(after):.0f} ms after "
                          f"the first paint (median, {min(after):.0f}-{max(after):.0f}); page "
                          f"with its pictures median {statistics.median(whole):.0f} ms, "
                          f"{statistics.median(whole) / same:.2f} x the same-imports window "
                          f"({len(v.pictures)} of {len(v.times)} runs traced to the pictures)")
            if "--trace" in sys.argv:
                for v in variants:
                    v.start(desk, measured=False)
                    print(f"start-up trace, {v.name}:")
                    print(v.trace.read_text())
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
