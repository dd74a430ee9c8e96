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
stay as they are (programs that do not exist);
--both times both files in one run, each in a folder of its own, all starts alternating;
--trace also prints one start-up trace of ZEVO (ZEVO_STARTUP_TRACE)."""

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


def timed(desk: WineDesktop, *args: str, env: dict | None = None) -> float:
    result = subprocess.run(["wine", "cold_start_timer.exe", "--runs", "1", *args],
                            cwd=desk.program_dir, env=env or desk.wine_env(),
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    lines = result.stdout.decode(errors="replace").splitlines()
    runs = [line for line in lines if line.startswith("run 1:")]
    if result.returncode != 0 or not runs:
        raise RuntimeError(f"cold_start_timer failed: {result.stderr.decode(errors='replace')}")
    return float(runs[0].split()[2])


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


def main() -> int:
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = int(args[0]) if args else 9
    small = "--small" in sys.argv
    names = ["fictional", "real"] if "--both" in sys.argv else \
        ["real"] if "--real" in sys.argv else ["fictional"]
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            for exe in ("zevo.exe", "cold_start_timer.exe", "zevo-e2e-demo.exe",
                        "same_imports_window.exe", "real_icons_setup.exe"):
                desk.install(built_exe(exe))
            # Each variant is a copy of zevo.exe in a folder of its own, with its settings file
            # beside it: C:\ZEVO for the first, C:\ZEVO\real for the real icons beside it.
            variants = []
            for name in names:
                folder = desk.program_dir / name if variants else desk.program_dir
                folder.mkdir(exist_ok=True)
                if folder != desk.program_dir:
                    shutil.copy2(desk.program_dir / "zevo.exe", folder / "zevo.exe")
                keys = real_records(desk) if name == "real" else ""
                ini = folder / "TAVO.INI"
                ini.write_bytes(reference_file(small, keys).encode("gb18030"))
                size = ini.stat().st_size
                print(f"{name}: settings file {size} bytes ({size / 1e6:.1f} MB)")
                windows_folder = "C:\\" + str(folder.relative_to(desk.prefix / "drive_c")) \
                    .replace("/", "\\")
                exe = windows_folder + "\\zevo.exe"
                variants.append((name, ini, windows_folder,
                                 ["--class", "ZevoMainWindow", "--title", group_name(1), exe]))
            # No first-run page: it would open a browser window during the measurement.
            subprocess.run(["wine", "reg", "add", f"HKCU\\Software\\Classes\\CLSID\\{GUID}\\Lumo",
                            "/ve", "/d", "1.7", "/f"], env=desk.wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            floors = [
                ("same-imports window", ["--title", "同导入窗口", "same_imports_window.exe"]),
                ("bare window", ["--title", "演示窗口", "zevo-e2e-demo.exe"]),
            ]
            programs = [(f"zevo.exe, {name}", page) for name, _, _, page in variants] + floors
            # One start of each first, unmeasured: the first start of an exe in a fresh prefix
            # also fills Wine's caches.
            for _, page in programs:
                timed(desk, *page)
            times: dict[str, list[float]] = {label: [] for label, _ in programs}
            for run in range(runs):
                for _, ini, _, _ in variants:
                    settled(ini)
                for label, page in programs:
                    times[label].append(timed(desk, *page))
                print(f"run {run + 1}: " + ", ".join(f"{label} {t[-1]:.0f} ms"
                                                     for label, t in times.items()))
            width = max(len(label) for label in times) + 1
            for label, t in times.items():
                print(spread(f"{label + ':':{width}}", t))
            same = statistics.median(times[floors[0][0]])
            bare = statistics.median(times[floors[1][0]])
            for name, _, _, _ in variants:
                zm = statistics.median(times[f"zevo.exe, {name}"])
                print(f"{name}: ratio of the medians {zm / same:.2f} x the same-imports window, "
                      f"{zm / bare:.2f} x the bare window")
            if "--trace" in sys.argv:
                for name, ini, windows_folder, page in variants:
                    trace = ini.parent / "trace.txt"
                    env = desk.wine_env()
                    env["ZEVO_STARTUP_TRACE"] = windows_folder + "\\trace.txt"
                    settled(ini)
                    timed(desk, *page, env=env)
                    wait_for(lambda: trace.exists(), 10, "no start-up trace was written")
                    print(f"start-up trace, {name}:")
                    print(trace.read_text())
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
