#!/usr/bin/env python3
"""Times zevo.exe from its start to its first page shown, on the reference settings file, on a
headless Wine desktop of its own, side by side with two floors started and seen the same way:
same_imports_window.exe (bench/wine/same_imports_window.cpp), a window that loads zevo.exe's
DLLs with its manifest and starts the common controls, COM and OLE, and the bare window of a
tiny program (zevo-e2e-demo.exe). Needs a Windows build (ZEVO_WINDOWS_BUILD, default
build/windows).

    bench/wine/cold_start.py [RUNS] [--small] [--real] [--trace]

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
--trace also prints one start-up trace of ZEVO (ZEVO_STARTUP_TRACE)."""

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
    real = "--real" in sys.argv
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            for exe in ("zevo.exe", "cold_start_timer.exe", "zevo-e2e-demo.exe",
                        "same_imports_window.exe", "real_icons_setup.exe"):
                desk.install(built_exe(exe))
            keys = real_records(desk) if real else ""
            desk.ini_path().write_bytes(reference_file(small, keys).encode("gb18030"))
            size = desk.ini_path().stat().st_size
            print(f"settings file: {size} bytes ({size / 1e6:.1f} MB)")
            # No first-run page: it would open a browser window during the measurement.
            subprocess.run(["wine", "reg", "add", f"HKCU\\Software\\Classes\\CLSID\\{GUID}\\Lumo",
                            "/ve", "/d", "1.7", "/f"], env=desk.wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            zevo_page = ["--class", "ZevoMainWindow", "--title", group_name(1), "zevo.exe"]
            same_page = ["--title", "同导入窗口", "same_imports_window.exe"]
            floor_page = ["--title", "演示窗口", "zevo-e2e-demo.exe"]
            # One start of each first, unmeasured: the first start of an exe in a fresh prefix
            # also fills Wine's caches.
            timed(desk, *zevo_page)
            timed(desk, *same_page)
            timed(desk, *floor_page)
            zevo, same, floor = [], [], []
            for run in range(runs):
                settled(desk.ini_path())
                zevo.append(timed(desk, *zevo_page))
                same.append(timed(desk, *same_page))
                floor.append(timed(desk, *floor_page))
                print(f"run {run + 1}: zevo.exe {zevo[-1]:.0f} ms, same-imports window "
                      f"{same[-1]:.0f} ms, bare window {floor[-1]:.0f} ms")
            zm = statistics.median(zevo)
            print(spread("zevo.exe to its first page:     ", zevo))
            print(spread("same-imports window (the floor):", same))
            print(spread("bare window:                    ", floor))
            print(f"ratio of the medians: {zm / statistics.median(same):.2f} x the same-imports "
                  f"window, {zm / statistics.median(floor):.2f} x the bare window")
            if "--trace" in sys.argv:
                trace = desk.program_dir / "trace.txt"
                env = desk.wine_env()
                env["ZEVO_STARTUP_TRACE"] = "C:\\ZEVO\\trace.txt"
                timed(desk, *zevo_page, env=env)
                wait_for(lambda: trace.exists(), 10, "no start-up trace was written")
                print(trace.read_text())
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
