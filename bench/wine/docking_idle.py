#!/usr/bin/env python3
"""Measures, on a headless Wine desktop of its own, what docking and proportional scaling cost
zevo.exe: the processor time of the idle program over 60 s with docking on (run state "4",
hidden at the top, the pointer away) beside docking off (run state "2"), and the processor time
of one resize step with 比例缩小 on ("BAK" = "1") beside off; and, as the floor, the idle
processor time of a bare window (zevo-e2e-demo.exe) over the same time. Hotkeys are switched
on ("yj" = "1", no records); a last run shows the idle program with them switched off, when the
registration timer keeps looking at "yj" every 100 ms. Needs a Windows build
(ZEVO_WINDOWS_BUILD, default build/windows).

Times are the user and system time the kernel counts for the process (10 ms ticks), so the
resize figure is an average over many steps. The wineserver's time is shown beside the
program's: a docking tick's system calls are partly served there."""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from zevo_e2e import WineDesktop, built_exe, wait_for  # noqa: E402

GUID = "{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}"
TICK = os.sysconf("SC_CLK_TCK")


def settings(windows: str, bak: str, yj: str = "1") -> str:
    lines = ["[TAVO]", f"windows={windows}", f"BAK={bak}", "run=0", "S=0", "so=0", f"yj={yj}",
             "ZEVO=0", "ZEVO1=0", "ZEVO2=0", "[统计]", "b=1", "[组名]", "1=常用", "[常用]"]
    for r in range(1, 33):
        lines += [f"{r}=C:\\windows\\notepad.exe", f"{r}m=记事本{r}"]
    lines.append("count=32")
    return "\r\n".join(lines) + "\r\n"


def cpu_seconds(pid: int) -> float:
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def pids_of(desk: WineDesktop, needle: str) -> list[int]:
    """Processes of this desktop's prefix whose command line holds `needle`."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
            environ = (entry / "environ").read_bytes()
        except OSError:
            continue
        if needle in cmdline and f"WINEPREFIX={desk.prefix}".encode() in environ:
            found.append(int(entry.name))
    return found


def run(desk: WineDesktop, windows: str, bak: str, idle_seconds: float, resizes: int,
        yj: str = "1") -> None:
    desk.ini_path().write_bytes(settings(windows, bak, yj).encode("gb18030"))
    process = desk.start_zevo()
    window = desk.wait_window(pid=process.pid, visible=True, title="常用", timeout=30)
    desk.xdotool("mousemove", "--sync", 640, 700)
    time.sleep(3)  # start-up's deferred calls and the docking start are over
    zevo = pids_of(desk, "zevo.exe")
    server = pids_of(desk, "wineserver")
    assert len(zevo) == 1 and len(server) == 1, (zevo, server)
    zevo_pid, server_pid = zevo[0], server[0]

    rect = desk.windows(pid=process.pid, visible=True, title="常用")[0]["rect"]
    before = cpu_seconds(zevo_pid), cpu_seconds(server_pid)
    time.sleep(idle_seconds)
    after = cpu_seconds(zevo_pid), cpu_seconds(server_pid)
    print(f"windows={windows} BAK={bak} yj={yj}: idle {idle_seconds:.0f} s, window at {rect}: "
          f"zevo {after[0] - before[0]:.2f} s ({100 * (after[0] - before[0]) / idle_seconds:.3f} %"
          f" of a core), wineserver {after[1] - before[1]:.2f} s")

    if resizes:
        left, top, right, bottom = rect
        width, height = right - left, bottom - top
        before = cpu_seconds(zevo_pid)
        for step in range(resizes):
            w = width - 200 + (step % 2) * 200  # narrower, then back
            desk.probe("move", "--hwnd", str(window["hwnd"]), "--x", "100", "--y", "100",
                       "--width", str(w), "--height", str(height))
        spent = cpu_seconds(zevo_pid) - before
        print(f"windows={windows} BAK={bak}: {resizes} resizes, zevo {spent:.2f} s, "
              f"{1000 * spent / resizes:.2f} ms a resize")
    desk.probe("close", "--hwnd", str(window["hwnd"]))
    wait_for(lambda: process.exited(), 20, "zevo.exe did not end")


def floor(desk: WineDesktop, idle_seconds: float) -> None:
    process = desk.start_program("zevo-e2e-demo.exe")
    window = desk.wait_window(pid=process.pid, visible=True, timeout=30)
    desk.xdotool("mousemove", "--sync", 640, 700)
    time.sleep(3)
    pid = pids_of(desk, "zevo-e2e-demo.exe")
    assert len(pid) == 1, pid
    before = cpu_seconds(pid[0])
    time.sleep(idle_seconds)
    spent = cpu_seconds(pid[0]) - before
    print(f"bare window (the floor): idle {idle_seconds:.0f} s: {spent:.2f} s "
          f"({100 * spent / idle_seconds:.3f} % of a core)")
    desk.probe("close", "--hwnd", str(window["hwnd"]))
    wait_for(lambda: process.exited(), 20, "the bare window did not end")


def main() -> int:
    idle = float(sys.argv[1]) if len(sys.argv) > 1 else 60
    resizes = int(sys.argv[2]) if len(sys.argv) > 2 else 100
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
            run(desk, "4", "0", idle, 0)
            run(desk, "2", "0", idle, resizes)
            run(desk, "2", "1", 5, resizes)
            # Hotkeys switched off: the registration timer looks at "yj" every 100 ms until
            # they are switched on.
            run(desk, "2", "0", idle, 0, yj="0")
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
