#!/usr/bin/env python3
"""Kills the settings engine at random moments while it rewrites the settings file, and checks
that the file always holds a whole state: the old one or the new one, never a torn or empty file.

Two bulk operations of the program run in zevo-engine-worker.exe (the engine and models of
zevo.exe, on the real Windows file functions under Wine): moving a group's 352 records to a new
group name, and saving a task's 31 keys. Each round starts the worker, waits until it is busy,
lets it run for a random moment and ends it with SIGKILL (no chance to clean up), then checks
the file. Run on demand, not in CI:

    python3 tests/reliability/kill_test.py [--kills 200] [--keep]

Needs the windows preset built (ZEVO_WINDOWS_BUILD, default build/windows). Exits non-zero when
any state was torn.
"""

from __future__ import annotations

import argparse
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from zevo_e2e import WineDesktop, built_exe, parse_ini, wait_for  # noqa: E402

GROUP_NAMES = ("工作", "办公")
TASK_LETTERS = ("p m t r ms we j wz ws zq sb da ST qs e sj de j1 j2 k kk l mp pc pv sc nl gj h "
                "mb jd").split()
UNTOUCHED = {"tavo": {"windows": "1", "w": "9165"}, "hot": {"all": "1", "1c": "65"}}


def record_target(n: int) -> str:
    return f"C:\\程序\\app{n}.exe"


def rename_file() -> str:
    lines = ["[TAVO]", "windows=1", "w=9165", "[统计]", "b=1", "[组名]", f"1={GROUP_NAMES[0]}",
             f"[{GROUP_NAMES[0]}]"]
    for n in range(1, 353):
        lines += [f"{n}={record_target(n)}", f"{n}m=图标{n}"]
        if n % 7 == 0:
            lines.append(f"{n}g=C:\\icons\\{n}.ico")
    lines += ["count=352", "[HOT]", "ALL=1", "1c=65"]
    return "\r\n".join(lines) + "\r\n"


def task_file() -> str:
    lines = ["[TAVO]", "windows=1", "w=9165", "[JH]", "ALL=1"]
    lines += [f"1{letters}=v0" for letters in TASK_LETTERS]
    lines += ["[HOT]", "ALL=1", "1c=65"]
    return "\r\n".join(lines) + "\r\n"


def check_untouched(ini: dict) -> list[str]:
    return [f"[{s}] {k} is {ini.get(s, {}).get(k)!r}, not {v!r}"
            for s, keys in UNTOUCHED.items() for k, v in keys.items()
            if ini.get(s, {}).get(k) != v]


def check_rename(ini: dict) -> tuple[str, list[str]]:
    """The state's name, and what is wrong with it."""
    name = ini.get("组名", {}).get("1", "")
    if name not in GROUP_NAMES:
        return "?", [f"the names list holds {name!r}"]
    other = GROUP_NAMES[1 - GROUP_NAMES.index(name)]
    group, left = ini.get(name, {}), ini.get(other, {})
    problems = []
    for n in range(1, 353):
        if group.get(str(n)) != record_target(n) or group.get(f"{n}m") != f"图标{n}":
            problems.append(f"record {n} of {name} is {group.get(str(n))!r}")
        if n % 7 == 0 and group.get(f"{n}g") != f"C:\\icons\\{n}.ico":
            problems.append(f"record {n} of {name} lost its icon")
        if str(n) in left:
            problems.append(f"record {n} is still in {other}")
    if group.get("count") != "352":
        problems.append(f"count of {name} is {group.get('count')!r}")
    return name, problems[:5] + check_untouched(ini)


def check_task(ini: dict) -> tuple[str, list[str]]:
    jh = ini.get("jh", {})
    versions = {jh.get(f"1{letters}".lower()) for letters in TASK_LETTERS}
    problems = [] if len(versions) == 1 and None not in versions else [f"task keys {versions}"]
    if jh.get("all") != "1":
        problems.append(f"ALL is {jh.get('all')!r}")
    return (versions.pop() if len(versions) == 1 else "?"), problems + check_untouched(ini)


def run_phase(desktop: WineDesktop, mode: str, kills: int, rng: random.Random) -> dict:
    ini = desktop.ini_path()
    ini.write_bytes((rename_file() if mode == "rename" else task_file()).encode("gb18030"))
    check = check_rename if mode == "rename" else check_task
    states, torn, operations = [], [], 0
    for round_ in range(kills):
        log = desktop.root / f"worker-{mode}.log"
        with open(log, "wb") as out:
            worker = subprocess.Popen(
                ["wine", "zevo-engine-worker.exe", "C:\\ZEVO\\TAVO.INI", mode],
                cwd=desktop.program_dir, env=desktop.wine_env(), stdin=subprocess.DEVNULL,
                stdout=out, stderr=subprocess.STDOUT)
        wait_for(lambda: b"ready" in log.read_bytes() or worker.poll() is not None, 60,
                 "the worker did not start")
        if worker.poll() is not None:
            raise SystemExit(f"the worker ended by itself: {log.read_bytes()!r}")
        time.sleep(rng.uniform(0.0, 0.5))
        # The Wine loader became the Windows process: this ends the worker itself, at once.
        worker.send_signal(signal.SIGKILL)
        worker.wait()
        operations += log.read_bytes().count(b"\n")
        data = ini.read_bytes()
        if not data:
            torn.append((round_, ["the file is empty"]))
            continue
        state, problems = check(parse_ini(data.decode("gb18030")))
        if problems:
            torn.append((round_, problems))
            (desktop.root / f"torn-{mode}-{round_}.ini").write_bytes(data)
        states.append(state)
    leftovers = [p.name for p in desktop.program_dir.iterdir()
                 if p.name.lower().startswith("zvo") and p.suffix.lower() == ".tmp"]
    return {"mode": mode, "kills": kills, "torn": torn, "operations": operations,
            "distinct": len(set(states)),
            "changes": sum(a != b for a, b in zip(states, states[1:])),
            "temporary_files_left": len(leftovers)}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kills", type=int, default=200, help="kills in all (half per phase)")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the Wine folder afterwards")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    root = Path(tempfile.mkdtemp(prefix="zevo-kill-"))
    desktop = WineDesktop(root)
    try:
        desktop.start()
        desktop.install(built_exe("zevo-engine-worker.exe"))
        results = [run_phase(desktop, "rename", args.kills - args.kills // 2, rng),
                   run_phase(desktop, "task", args.kills // 2, rng)]
    finally:
        desktop.stop()
        if not args.keep:
            subprocess.run(["rm", "-rf", str(root)])
    print(f"seed {seed}")
    failed = 0
    for r in results:
        print(f"{r['mode']:>6}: {r['kills']} kills, {r['operations']} whole operations written "
              f"between them, {len(r['torn'])} torn, "
              f"{r['distinct']} distinct states seen, state changed between {r['changes']} "
              f"kills, {r['temporary_files_left']} temporary files left behind")
        for round_, problems in r["torn"][:10]:
            print(f"        round {round_}: {'; '.join(problems)}")
        failed += len(r["torn"])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
