#!/usr/bin/env python3
"""Times zevo.exe from its start to its first page shown, on the 1.7 MB reference settings
file, on a headless Wine desktop of its own. Needs a Windows build (ZEVO_WINDOWS_BUILD, default
build/windows). Prints each run and the median.

The first page counts as shown when the main window carries the first group's name and the
caption of slot 32 is visible; the probe polls for that, so figures are good to about the time
of one probe run (tens of milliseconds)."""

import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from zevo_e2e import WineDesktop, built_exe, flatten, wait_for  # noqa: E402

GUID = "{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}"


def group_name(g: int) -> str:
    return f"常用工具组{g}"


def reference_file() -> str:
    """The same file as bench/reference_file.cpp, with the window shown at start-up."""
    t = ["[TAVO]", "run=0", "S=0", "windows=2", "PATH=1", "[统计]", "b=50", "[组名]"]
    t += [f"{g}={group_name(g)}" for g in range(1, 51)]
    for g in range(1, 51):
        t.append(f"[{group_name(g)}]")
        for r in range(1, 353):
            t += [f"{r}=C:\\Program Files\\应用程序{g}\\工具{r}.exe", f"{r}m=文字处理工具{r}",
                  f"{r}g=", f"{r}e=C:\\Icons\\{r}.ico"]
        t.append("count=352")
    t += ["[HOT]", "ALL=100"]
    for h in range(1, 101):
        t += [f"{h}=C:\\Windows\\notepad.exe", f"{h}m=记事本", f"{h}k=65", f"{h}s=3"]
    t += ["[JH]", "ALL=300"]
    for j in range(1, 301):
        t += [f"{j}sj=08:30", f"{j}lx=1", f"{j}p=C:\\Windows\\notepad.exe", f"{j}m=每日提醒任务{j}",
              f"{j}zq=0", f"{j}ST="]
    return "\r\n".join(t) + "\r\n"


def first_page_shown(desk: WineDesktop):
    for window in desk.windows(title=group_name(1)):
        texts = {c.get("text") for c in flatten(window.get("children", [])) if c.get("visible")}
        if window.get("visible") and "文字处理工具32" in texts:
            return window
    return None


def main() -> int:
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            desk.install(built_exe("zevo.exe"))
            desk.ini_path().write_bytes(reference_file().encode("gb18030"))
            print(f"settings file: {desk.ini_path().stat().st_size} bytes")
            # No first-run page: it would open a browser window during the measurement.
            subprocess.run(["wine", "reg", "add", f"HKCU\\Software\\Classes\\CLSID\\{GUID}\\Lumo",
                            "/ve", "/d", "1.7", "/f"], env=desk.wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            times = []
            for run in range(runs):
                start = time.monotonic()
                process = subprocess.Popen(["wine", "zevo.exe"], cwd=desk.program_dir,
                                           env=desk.wine_env(), stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                window = wait_for(lambda: first_page_shown(desk), 60, "the first page never showed")
                elapsed = (time.monotonic() - start) * 1000
                times.append(elapsed)
                print(f"run {run + 1}: {elapsed:.0f} ms to the first page")
                desk.probe("close", "--hwnd", window["hwnd"])
                wait_for(lambda: process.poll() is not None, 30, "zevo.exe did not end")
            print(f"median: {statistics.median(times):.0f} ms over {runs} runs")
            # The floor: a bare window of a tiny program, started and seen the same way.
            desk.install(built_exe("zevo-e2e-demo.exe"))
            floor = []
            for _ in range(3):
                start = time.monotonic()
                demo = subprocess.Popen(["wine", "zevo-e2e-demo.exe"], cwd=desk.program_dir,
                                        env=desk.wine_env(), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                window = wait_for(lambda: next(iter(desk.windows(title="演示窗口", visible=True)),
                                               None), 60, "the demo window never showed")
                floor.append((time.monotonic() - start) * 1000)
                desk.probe("close", "--hwnd", window["hwnd"])
                wait_for(lambda: demo.poll() is not None, 30, "the demo did not end")
            print(f"floor, a bare window of a tiny program: median {statistics.median(floor):.0f} ms")
            start = time.monotonic()
            for _ in range(5):
                desk.windows(title=group_name(1))
            print(f"one probe look takes {(time.monotonic() - start) * 200:.0f} ms "
                  "(the resolution of these figures)")
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
