#!/usr/bin/env python3
"""Takes the screenshots of the help page (src/win32/app/files/help/*.png) from the real
zevo.exe on a headless Wine desktop of its own: the first start with the starter group, and the
icon menu. Needs a Windows build (ZEVO_WINDOWS_BUILD, default build/windows).

    scripts/help-screenshots.py"""

import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zevo_e2e import WineDesktop, flatten, wait_for  # noqa: E402

HELP = REPO / "src" / "win32" / "app" / "files" / "help"
FIRST_RUN_KEY = "HKCU\\Software\\Classes\\CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo"
FIRST_SLOT_ID = 1110


def crop(desk: WineDesktop, rect, target: Path, margin: int = 0) -> None:
    left, top, right, bottom = rect
    left, top = max(0, left - margin), max(0, top - margin)
    width, height = right - left + margin, bottom - top + margin
    raw = desk.root / "screen.png"
    desk.screenshot(raw)
    subprocess.run(["convert", str(raw), "-crop", f"{width}x{height}+{left}+{top}", "+repage",
                    "-strip", str(target)], check=True)
    print(target)


def main() -> int:
    with tempfile.TemporaryDirectory() as tmp:
        desk = WineDesktop(Path(tmp) / "desk").start()
        try:
            subprocess.run(["cp", "-r", f"{REPO}/src/win32/app/files/.", str(desk.program_dir)],
                           check=True)
            # No browser over the window: the help page itself is what is being illustrated.
            subprocess.run(["wine", "reg", "add", FIRST_RUN_KEY, "/ve", "/d", "1.7", "/f"],
                           env=desk.wine_env(), stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            zevo = desk.start_zevo()

            def loaded():
                for window in desk.windows(pid=zevo.pid, cls="ZevoMainWindow", visible=True):
                    by_id = {c["id"]: c for c in flatten(window["children"])}
                    if by_id.get(FIRST_SLOT_ID + 1, {}).get("text"):
                        return window, by_id
                return None

            window, by_id = wait_for(loaded, 30, "the starter group did not show")
            desk.probe("focus", "--hwnd", window["hwnd"])
            crop(desk, window["rect"], HELP / "main.png")

            left, top, right, bottom = by_id[FIRST_SLOT_ID]["rect"]
            desk.click((left + right) // 2, (top + bottom) // 2, button=3)
            menu = desk.wait_window(cls="#32768", visible=True, pid=zevo.pid)
            area = [window["rect"][0], window["rect"][1],
                    max(window["rect"][2], menu["rect"][2]),
                    max(window["rect"][3], menu["rect"][3])]
            crop(desk, area, HELP / "menu.png")
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
