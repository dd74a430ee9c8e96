#!/usr/bin/env python3
"""Takes the screenshots of the help page (src/win32/app/files/help/*.png) from the real
zevo.exe on a headless Wine desktop of its own: the first start with the starter group, the
icon menu, and the property editor with its second row filled in. Needs a Windows build
(ZEVO_WINDOWS_BUILD, default build/windows).

    scripts/help-screenshots.py"""

import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zevo_e2e import WineDesktop, flatten, wait_for  # noqa: E402

SETTINGS_DIALOG_CLASS = "ZevoSettingsDialog"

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

            # 修改图标, the fifth item, with the second row as a user would fill it.
            desk.key("Down", "Down", "Down", "Down", "Down", "Return")
            dialog = desk.wait_window(cls=SETTINGS_DIALOG_CLASS, visible=True, pid=zevo.pid)
            controls = flatten(dialog["children"])
            by_text = {c["text"]: c for c in controls}
            by_id = {c["id"]: c for c in controls}
            for label, text in (("参数", "C:\\待办.txt"), ("起始位置", "C:\\")):
                desk.probe("settext", "--parent", dialog["hwnd"], "--id",
                           by_text[label]["id"] + 1, "--value", text)
            left, top, right, bottom = by_id[by_text["运行方式"]["id"] + 1]["rect"]
            desk.click((left + right) // 2, (top + bottom) // 2)
            desk.key("End", "Return")  # 最大化
            left, top, right, bottom = by_text["已运行时切换到该程序"]["rect"]
            desk.click(left + 8, (top + bottom) // 2)
            wait_for(lambda: next(c for c in flatten(desk.windows(
                cls=SETTINGS_DIALOG_CLASS, visible=True, pid=zevo.pid)[0]["children"])
                if c["text"] == "已运行时切换到该程序").get("check") == 1, 10,
                "the box was not ticked")
            # Away from the boxes, so no caret or selection shows in the picture.
            desk.click(dialog["rect"][0] + 6, dialog["rect"][3] - 6)
            crop(desk, dialog["rect"], HELP / "editor.png")
            desk.key("Escape")
        finally:
            desk.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
