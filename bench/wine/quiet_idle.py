#!/usr/bin/env python3
"""Measures, on a headless Wine desktop of its own, what watching for full-screen programs costs
zevo.exe while nothing happens: the processor time of the idle program over 60 s with the
full-screen quiet mode on ("ZvQuiet" = "1") and 200 hotkeys registered, beside the same program
with the option off, and, as the floor, the idle processor time of a bare window
(zevo-e2e-demo.exe) over the same time, in the same run. Needs a Windows build
(ZEVO_WINDOWS_BUILD, default build/windows).

    python3 bench/wine/quiet_idle.py [SECONDS]

Times are the user and system time the kernel counts for the process (10 ms ticks); the
wineserver's time is shown beside the program's."""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from docking_idle import GUID, cpu_seconds, floor, pids_of  # noqa: E402
from zevo_e2e import WineDesktop, built_exe, wait_for  # noqa: E402

HOTKEYS = 200


def settings(quiet: bool) -> str:
    lines = ["[TAVO]", "windows=2", "run=0", "S=0", "so=0", "yj=1", "ZEVO=0", "ZEVO1=0",
             "ZEVO2=0", "[统计]", "b=1", "[组名]", "1=常用", "[常用]"]
    if quiet:
        lines.insert(1, "ZvQuiet=1")
    for r in range(1, 33):
        lines += [f"{r}=C:\\windows\\notepad.exe", f"{r}m=记事本{r}"]
    lines += ["count=32", "[HOT]", f"ALL={HOTKEYS}"]
    modifiers = ["Ctrl+Alt", "Ctrl+Shift", "Shift+Alt", "Ctrl+Shift+Alt"]
    keys = list(range(65, 91)) + list(range(48, 58)) + list(range(112, 124)) + [36, 35]
    for n in range(1, HOTKEYS + 1):
        lines += [f"{n}m={modifiers[(n - 1) // 50]}", f"{n}c={keys[(n - 1) % 50]}",
                  f"{n}p=tool{n}.exe", f"{n}v=工具{n}"]
    return "\r\n".join(lines) + "\r\n"


def run(desk: WineDesktop, quiet: bool, idle_seconds: float) -> None:
    desk.ini_path().write_bytes(settings(quiet).encode("gb18030"))
    process = desk.start_zevo()
    window = desk.wait_window(pid=process.pid, visible=True, title="常用", timeout=30)
    desk.xdotool("mousemove", "--sync", 640, 700)
    time.sleep(3)  # start-up's deferred calls and the hotkey registration are over
    zevo, server = pids_of(desk, "zevo.exe"), pids_of(desk, "wineserver")
    assert len(zevo) == 1 and len(server) == 1, (zevo, server)
    before = cpu_seconds(zevo[0]), cpu_seconds(server[0])
    time.sleep(idle_seconds)
    after = cpu_seconds(zevo[0]), cpu_seconds(server[0])
    print(f"ZvQuiet={'1' if quiet else 'absent'}, {HOTKEYS} hotkeys: idle {idle_seconds:.0f} s: "
          f"zevo {after[0] - before[0]:.2f} s ({100 * (after[0] - before[0]) / idle_seconds:.3f} %"
          f" of a core), wineserver {after[1] - before[1]:.2f} s")
    desk.probe("close", "--hwnd", str(window["hwnd"]))
    wait_for(lambda: process.exited(), 20, "zevo.exe did not end")


def main() -> int:
    idle = float(sys.argv[1]) if len(sys.argv) > 1 else 60
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            desk.install(built_exe("zevo.exe"))
            desk.install(built_exe("zevo-e2e-demo.exe"))
            subprocess.run(["wine", "reg", "add", f"HKCU\\Software\\Classes\\CLSID\\{GUID}\\Lumo",
                            "/ve", "/d", "1.7", "/f"], env=desk.wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            floor(desk, idle)
            run(desk, True, idle)
            run(desk, False, idle)
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
