#!/usr/bin/env python3
"""Soak of the real zevo.exe in a headless Wine desktop: a long run under steady load, watched
for leaks, missed or doubled task runs, crashes and lost settings. Run on demand, not in CI:

    python3 tests/reliability/soak.py [--minutes 30] [--real-icons] [--keep]

For the whole run:
  - two interval tasks every 10 seconds: one starts a small program (zevo-soak-child.exe, which
    logs each start), the other ends it by name;
  - an interval reminder every 2 minutes, shown and then closed from outside;
  - a hotkey (Ctrl+Alt+K) pressed every 5 seconds, starting a copy of the small program;
  - a page switch every second (a click on the other page tab); with --real-icons the group
    holds 352 records of real programs, shortcuts, folders, documents and icon files (made by
    bench's real_icons_setup.exe), and the switches walk through all eleven pages in turn, so
    every picture is extracted, kept and shown again;
  - the settings dialog opened from the window's context menu and closed with Esc every minute;
  - another process (the native zevo-ini) rewriting the unrelated section [SOAK] every 30 s.
Every minute the probe records the process's threads (as Linux counts them), handle count, GDI and USER objects and private
bytes. Wine 8 answers 0 to the handle count, the GDI and USER counts and the private bytes, so
the run also records what Linux sees of the same process: its open file descriptors (Wine's
handles to files, events, mutexes ...), its private resident memory (RssAnon), and the number of
windows and controls it owns (its USER objects, as the probe lists them). At the end it checks: each task ran exactly as often as it was due, each hotkey press
ran once, each settings dialog opened and closed, no counter grew by more than 5 % after the first five minutes, the program did not
crash, and the settings file holds every key of the model of what it should hold.

Needs the windows preset (ZEVO_WINDOWS_BUILD, default build/windows) and the native zevo-ini
(build/native/tools/zevo-ini). Prints the curve as a table; exits non-zero when a check fails.
"""

from __future__ import annotations

import argparse
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from zevo_e2e import (REPO, E2EError, WineDesktop, built_exe, flatten, group_button, parse_ini,  # noqa: E402
                      run_to_files, wait_for)

MAIN_TITLE = "常用"
FIRST_RUN_KEY = "HKCU\\Software\\Classes\\CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo"
CHILD, HOTKEY_CHILD = "zevo-soak-child.exe", "zevo-soak-hotkey.exe"
SETTINGS_DIALOG, MENU = "ZevoSettingsDialog", "#32768"
# Seconds into each minute when the settings dialog opens and when Esc closes it; the page
# switches pause meanwhile, as the dialog is modal.
DIALOG_OPEN, DIALOG_CLOSE, DIALOG_GONE = 40, 43, 46
ZEVO_INI = Path(REPO / "build" / "native" / "tools" / "zevo-ini")


def model(start_minute: str, real_keys: str = "") -> dict[str, dict[str, str]]:
    """The settings the run starts with; every key of it must still be there at the end.
    `real_keys` (CRLF lines) are the records of the group instead of 40 notepads."""
    group = {}
    if real_keys:
        for line in real_keys.rstrip("\r\n").split("\r\n"):
            key, _, value = line.partition("=")
            group[key] = value
        group["count"] = "352"
    else:
        for n in range(1, 41):
            group[str(n)] = "C:\\windows\\notepad.exe"
            group[f"{n}m"] = f"记事本{n}"
        group["count"] = "40"
    interval = {"t": start_minute, "r": "1", "ms": "1", "qs": "-1", "ws": "1"}
    return {
        "TAVO": {"windows": "2", "so": "0", "S": "0", "run": "0", "yj": "1", "ZEVO": "0",
                 "ZEVO1": "0", "ZEVO2": "0"},
        "统计": {"b": "1"},
        "组名": {"1": "常用"},
        "常用": group,
        "HOT": {"ALL": "1", "1m": "Ctrl+Alt", "1c": "75", "1p": f"C:\\ZEVO\\{HOTKEY_CHILD}",
                "1v": "soak"},
        # Task 1 ends the program before task 2 starts the next one, in the same tick.
        "JH": {"ALL": "3",
               **{f"1{k}": v for k, v in {**interval, "m": "结束", "sj": "10", "sb": "3",
                                           "p": ")", "j": CHILD}.items()},
               **{f"2{k}": v for k, v in {**interval, "m": "启动", "sj": "10", "sb": "0",
                                           "p": f"C:\\ZEVO\\{CHILD}"}.items()},
               **{f"3{k}": v for k, v in {**interval, "m": "提醒", "sj": "120", "sb": "5",
                                           "p": "+", "wz": "soak 提醒"}.items()}},
        "SOAK": {"n": "0"},
    }


def next_minute() -> tuple[str, float]:
    """A minute far enough ahead for the program to be up when it begins, and its start."""
    now = time.time()
    start = (int(now) // 60 + 1) * 60
    if start - now < 25:
        start += 60
    return time.strftime("%H:%M", time.localtime(start)), float(start)


def runs(desktop: WineDesktop) -> dict[str, list[float]]:
    """The logged starts of each program, as seconds of the day."""
    log = desktop.program_dir / "soak-runs.log"
    out: dict[str, list[float]] = {CHILD: [], HOTKEY_CHILD: []}
    if not log.exists():
        return out
    for line in log.read_text(errors="replace").splitlines():
        stamp, _, name = line.partition(" ")
        h, m, s = stamp.split(":")
        out.setdefault(name.strip().lower(), []).append(int(h) * 3600 + int(m) * 60 + float(s))
    return out


def linux_view(pid: int) -> dict[str, int]:
    """What Linux sees of the process: the Wine loader became the Windows process, same pid."""
    status = Path(f"/proc/{pid}/status").read_text()
    rss_anon = next(int(line.split()[1]) for line in status.splitlines()
                    if line.startswith("RssAnon:"))
    return {"fds": len(list(Path(f"/proc/{pid}/fd").iterdir())), "rss_anon_kb": rss_anon,
            "threads": len(list(Path(f"/proc/{pid}/task").iterdir()))}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--keep", action="store_true", help="keep the Wine folder afterwards")
    parser.add_argument("--real-icons", action="store_true",
                        help="352 records with real icons, all eleven pages shown in turn")
    args = parser.parse_args()
    if not ZEVO_INI.exists():
        raise SystemExit(f"{ZEVO_INI} is missing: build the native preset first")

    root = Path(tempfile.mkdtemp(prefix="zevo-soak-"))
    desktop = WineDesktop(root)
    samples, problems = [], []
    presses = reminders = rewrites = dialogs = 0
    try:
        desktop.start()
        desktop.install(built_exe(CHILD))
        desktop.install(built_exe(CHILD), HOTKEY_CHILD)
        run_to_files(["wine", "reg", "add", FIRST_RUN_KEY, "/ve", "/d", "1.7", "/f"], timeout=60,
                     cwd=desktop.root, env=desktop.wine_env())
        real_keys = ""
        if args.real_icons:
            desktop.install(built_exe("real_icons_setup.exe"))
            made = subprocess.run(["wine", "real_icons_setup.exe", "C:\\ZevoBench"],
                                  cwd=desktop.program_dir, env=desktop.wine_env(),
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
            if made.returncode != 0:
                raise SystemExit(f"real_icons_setup failed: {made.stderr.decode(errors='replace')}")
            real_keys = made.stdout.decode("utf-8")
        minute, t0 = next_minute()
        expected = model(minute, real_keys)
        desktop.write_ini(expected)
        zevo = desktop.start_zevo()
        main_window = desktop.wait_window(pid=zevo.pid, visible=True, title=MAIN_TITLE, timeout=30)
        # Start-up writes the monthly home-page flags; from here on the model holds them too.
        started = parse_ini(desktop.read_ini() or "")
        for key in expected["TAVO"]:
            value = started.get("tavo", {}).get(key.lower())
            if value is not None and value != expected["TAVO"][key]:
                print(f"start-up wrote [TAVO] {key}={value}")
                expected["TAVO"][key] = value
        # A page switch: the tab of page 1, then the group's button back to its home page; with
        # real icons the tabs of pages 1 to 10 in turn, then the button.
        controls = flatten(main_window["children"])
        pages = range(1, 11) if args.real_icons else range(1, 2)
        tabs = [next((c for c in controls if c["class"] == "(windowless)" and c["visible"]
                      and c["text"] == str(k)), None) for k in pages]
        button = group_button(main_window["children"], MAIN_TITLE)
        if None in tabs or button is None:
            raise SystemExit("the launcher shows not all its page tabs or no group button")
        centres = [((c["rect"][0] + c["rect"][2]) // 2, (c["rect"][1] + c["rect"][3]) // 2)
                   for c in (*tabs, button)]
        titles = [f"{MAIN_TITLE}/{k}" for k in pages] + [MAIN_TITLE]
        for centre, title in zip(centres, titles):
            desktop.click(*centre)
            desktop.wait_window(pid=zevo.pid, visible=True, title=title, timeout=10)
        print(f"zevo.exe is up; the tasks start at {minute}, the run lasts {args.minutes} min",
              flush=True)
        wait_for(lambda: time.time() >= t0, 120, "the start minute did not come")
        end = t0 + args.minutes * 60
        tick = 0
        while time.time() < end:
            next_tick = t0 + tick + 1
            if zevo.exited():
                problems.append(f"zevo.exe ended after {tick} s")
                break
            second = tick % 60
            if not DIALOG_OPEN <= second <= DIALOG_GONE:
                desktop.click(*centres[tick % len(centres)])
            if second == DIALOG_OPEN:
                # The context menu of the window's empty area; 设置项IT is the item above the last.
                left, top = main_window["client"][:2]
                desktop.click(left + 8, top + 120, button=3)
                try:
                    desktop.wait_window(cls=MENU, visible=True, pid=zevo.pid, timeout=5)
                    desktop.key("Up", "Up", "Return")
                except E2EError:
                    problems.append(f"no context menu at {tick} s")
            if second == DIALOG_CLOSE:
                if desktop.windows(cls=SETTINGS_DIALOG, visible=True, pid=zevo.pid):
                    desktop.key("Escape")
                else:
                    problems.append(f"the settings dialog did not open at {tick} s")
            if second == DIALOG_GONE:
                left_open = desktop.windows(cls=SETTINGS_DIALOG, pid=zevo.pid)
                if left_open:
                    problems.append(f"Esc did not close the settings dialog at {tick} s")
                    for window in left_open:
                        desktop.probe("close", "--hwnd", str(window["hwnd"]))
                else:
                    dialogs += 1
            if tick % 5 == 2:
                desktop.key("ctrl+alt+k")
                presses += 1
            if tick % 30 == 15:
                rewrites += 1
                expected["SOAK"]["n"] = str(rewrites)
                subprocess.run([str(ZEVO_INI), str(desktop.ini_path()), "set", "SOAK", "n",
                                str(rewrites)], check=True)
            if tick % 5 == 4:
                for window in desktop.windows(pid=zevo.pid, cls="ZevoReminder", visible=True):
                    desktop.probe("close", "--hwnd", str(window["hwnd"]))
                    reminders += 1
            if tick % 60 == 30:
                stats = desktop.probe("stats", "--pid", str(zevo.pid))
                stats.update(linux_view(zevo.popen.pid))
                stats["windows"] = sum(1 + len(flatten(w["children"]))
                                       for w in desktop.windows(pid=zevo.pid))
                stats["minute"] = tick // 60
                samples.append(stats)
                print(json.dumps(stats), flush=True)
            tick += 1
            time.sleep(max(0.0, next_tick - time.time()))
        elapsed = time.time() - t0
        time.sleep(3)  # the last due runs log themselves
        alive = not zevo.exited()
        final = desktop.read_ini() or ""
        logged = runs(desktop)
    finally:
        desktop.stop()
        if not args.keep:
            subprocess.run(["rm", "-rf", str(root)])

    # Each task ran exactly as often as it was due: at the start minute, then every 10 s.
    day_start = time.mktime(time.localtime(t0)[:3] + (0, 0, 0, 0, 0, -1))
    starts = [t - (t0 - day_start) for t in logged.get(CHILD, [])]
    due = 1 + int(elapsed // 10)
    gaps = [b - a for a, b in zip(starts, starts[1:])]
    if abs(len(starts) - due) > 1:
        problems.append(f"the program was started {len(starts)} times, {due} were due")
    late = [g for g in gaps if not 8.5 <= g <= 11.5]
    if late:
        problems.append(f"{len(late)} starts were not 10 s after the previous one: {late[:5]}")
    reminder_due = 1 + int(elapsed // 120)
    if abs(reminders - reminder_due) > 1:
        problems.append(f"{reminders} reminders were closed, {reminder_due} were due")
    hotkey_runs = len(logged.get(HOTKEY_CHILD, []))
    if abs(hotkey_runs - presses) > 1:
        problems.append(f"{presses} hotkey presses started the program {hotkey_runs} times")
    if not alive:
        problems.append("zevo.exe did not survive the run")

    # No counter grew by more than 5 % after the first five minutes.
    after = [s for s in samples if s["minute"] >= 5]
    for counter in ("handles", "gdi", "user", "private_bytes", "working_set", "fds",
                    "rss_anon_kb", "windows", "threads"):
        if len(after) >= 2 and after[0][counter] > 0:
            growth = max(s[counter] for s in after) / after[0][counter] - 1
            if growth > 0.05:
                problems.append(f"{counter} grew by {growth:.1%} after minute 5")

    # The settings file holds every key of the model, with its value.
    ini = parse_ini(final)
    for section, keys in expected.items():
        for key, value in keys.items():
            got = ini.get(section.lower(), {}).get(key.lower())
            if got != value:
                problems.append(f"[{section}] {key} is {got!r}, the model says {value!r}")

    print("\nminute  handles  gdi  user  private bytes  working set  fds  RssAnon kB  windows"
          "  threads")
    for s in samples:
        print(f"{s['minute']:>6}  {s['handles']:>7}  {s['gdi']:>3}  {s['user']:>4}  "
              f"{s['private_bytes']:>13}  {s['working_set']:>11}  {s['fds']:>3}  "
              f"{s['rss_anon_kb']:>10}  {s['windows']:>7}  {s['threads']:>7}")
    print(f"\n{elapsed / 60:.1f} min: program started {len(starts)} times ({due} due), "
          f"{reminders} reminders closed ({reminder_due} due), {presses} hotkey presses started "
          f"{hotkey_runs} runs, {tick} page switches, {dialogs} settings dialogs opened and "
          f"closed, {rewrites} rewrites by another process")
    print("\n".join(problems) if problems else "all checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
