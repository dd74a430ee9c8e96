"""Another program edits the settings file while zevo.exe runs (adds a group, deletes a task,
rewrites a hotkey and a caption): the program reads the new values at its next read, and its
own next write keeps every change the other program made."""

import os

from launcher_dnd import drop_files
from zevo_e2e import (caption_id, flatten, group_button, press_until, skip_first_run_page,
                      wait_for)

NOTEPAD = "C:\\windows\\notepad.exe"
MINES = "winemine.exe"


def settings():
    return {
        "TAVO": {"windows": "2", "so": "0", "S": "0", "run": "0", "yj": "1", "ZEVO": "0",
                 "ZEVO1": "0", "ZEVO2": "0"},
        "统计": {"b": "1"},
        "组名": {"1": "常用"},
        "常用": {"1": NOTEPAD, "1m": "记事本", "2": NOTEPAD, "2m": "另一个", "count": "2"},
        "HOT": {"ALL": "1", "1m": "Ctrl+Alt", "1c": "65", "1p": "notepad.exe"},
        # Two tasks for a minute that never comes today; the second one goes.
        "JH": {"ALL": "2", "1t": "99:99", "1m": "留下", "1p": NOTEPAD, "2t": "99:98", "2m": "删掉",
               "2p": NOTEPAD, "2ms": "2"},
    }


def edit_as_another_program(desktop, change):
    """Rewrites the file the way an editor saves: the whole text to a new file, then renamed
    over the old one."""
    path = desktop.ini_path()
    text = change(path.read_bytes().decode("gb18030"))
    temp = path.with_name("TAVO.INI.editor")
    temp.write_bytes(text.encode("gb18030"))
    os.replace(temp, path)


def close_program(desktop, exe):
    """Closes the windows of a program the hotkey started, so none covers the launcher."""
    for pid in desktop.win_pids(exe):
        for window in desktop.windows(pid=pid, visible=True):
            desktop.probe("close", "--hwnd", str(window["hwnd"]))
    wait_for(lambda: not desktop.win_pids(exe), 15, f"{exe} did not close")


def caption(desktop, pid, slot):
    main = next(w for w in desktop.windows(pid=pid) if w["children"] and w["visible"])
    by_id = {c["id"]: c for c in flatten(main["children"])}
    return main, by_id, by_id[caption_id(slot)]["text"]


def test_changes_by_another_program_are_read_and_never_written_over(desktop):
    skip_first_run_page(desktop)
    desktop.write_ini(settings())
    zevo = desktop.start_zevo()
    desktop.wait_window(pid=zevo.pid, visible=True, title="常用", timeout=20)
    # The hotkey is registered by a timer shortly after start-up: wait until it works.
    press_until(desktop, "ctrl+alt+a", lambda: desktop.win_pids("notepad.exe"),
                "Ctrl+Alt+A did not start notepad")

    def change(text):
        text = text.replace("b=1", "b=2").replace("1=常用", "1=常用\r\n2=新组")
        text = text.replace("1m=记事本", "1m=改过的名字").replace("1p=notepad.exe", f"1p={MINES}")
        kept, section = [], ""
        for line in text.split("\r\n"):
            if line.startswith("["):
                section = line
            # Task 2 goes: every key of it in [JH].
            if section == "[JH]" and line.startswith("2") and line[1:2].isalpha():
                continue
            kept.append(line)
        return "\r\n".join(kept) + "[新组]\r\n1=C:\\windows\\winemine.exe\r\n1m=扫雷\r\ncount=1\r\n"

    edit_as_another_program(desktop, change)
    text = desktop.read_ini()
    assert "2t=" not in text and "[新组]" in text and "1p=winemine.exe" in text, text

    # Next reads: the hotkey runs its new target, and the page shows the new caption when it
    # is loaded again (a click on the group's button).
    press_until(desktop, "ctrl+alt+a", lambda: desktop.win_pids(MINES),
                "the hotkey did not run its rewritten target")
    close_program(desktop, MINES)
    close_program(desktop, "notepad.exe")
    main, by_id, _ = caption(desktop, zevo.pid, 1)
    button = group_button(main["children"], "常用")
    assert button, "the group button 常用 is not shown"
    left, top, right, bottom = button["rect"]
    desktop.click((left + right) // 2, (top + bottom) // 2)
    wait_for(lambda: caption(desktop, zevo.pid, 1)[2] == "改过的名字", 10,
             "the page did not show the caption written by the other program")

    # The program's own next write (a dropped file becomes record 3) keeps all of that.
    dropped = desktop.prefix / "drive_c" / "files" / "报告.txt"
    dropped.parent.mkdir(parents=True, exist_ok=True)
    dropped.write_bytes(b"x")
    left, top, _, _ = main["client"]
    drop_files(desktop.display, left + 8, top + 120, [dropped])
    wait_for(lambda: desktop.ini_value("常用", "3") == "C:\\files\\报告.txt", 15,
             f"the dropped file is not record 3: {desktop.read_ini()}")
    for section, key, value in [("统计", "b", "2"), ("组名", "2", "新组"), ("新组", "1m", "扫雷"),
                                ("HOT", "1p", MINES), ("常用", "1m", "改过的名字"),
                                ("JH", "2t", None), ("JH", "2m", None), ("JH", "1m", "留下")]:
        assert desktop.ini_value(section, key) == value, f"[{section}] {key}: {desktop.read_ini()}"
    assert not zevo.exited()
