"""The icon launcher as a user meets it: the first group's page with its buttons, tab and
captions, a click that starts notepad, and files and shortcuts dropped on the window."""

from launcher_dnd import drop_files, write_lnk
from zevo_e2e import (FIRST_SLOT_ID, FIRST_TAB_ID, SCREENS_DIR, caption_id, centre, flatten,
                      group_buttons, skip_first_run_page, slot_id, wait_for)

NOTEPAD = "C:\\windows\\notepad.exe"
CELL = "(windowless)"  # the cells the main window draws itself


def settings(groups, windows="2"):
    """Groups as {name: {record number: (target, caption)}}; "count" as the program keeps it."""
    content = {
        # The monthly home-page visit stays disarmed, so no browser covers the window.
        "TAVO": {"windows": windows, "so": "0", "S": "0", "run": "0", "yj": "0",
                 "ZEVO": "0", "ZEVO1": "0", "ZEVO2": "0"},
        "统计": {"b": str(len(groups))},
        "组名": {str(k): name for k, name in enumerate(groups, start=1)},
    }
    for name, records in groups.items():
        section = {}
        for number, (target, caption) in records.items():
            section[str(number)] = target
            section[f"{number}m"] = caption
        section["count"] = str(len(records))
        content[name] = section
    return content


def notepads(numbers):
    return {n: (NOTEPAD, f"记事本{n}") for n in numbers}


def start(desktop, content):
    skip_first_run_page(desktop)
    desktop.write_ini(content)
    process = desktop.start_zevo()
    window = desktop.wait_window(pid=process.pid, visible=True, title=next(
        name for name in content["组名"].values()), timeout=20)
    return process, window


def controls(desktop, pid):
    windows = desktop.windows(pid=pid)
    main = next(w for w in windows if w["class"] != "ZevoMainWindowOwner" and w["children"])
    return main, {c["id"]: c for c in flatten(main["children"])}


def background_point(main):
    # Left of the first column, below the group buttons: no control there.
    left, top, _, _ = main["client"]
    return left + 8, top + 120


def test_first_page_shows_groups_tab_captions_and_a_click_starts_notepad(desktop):
    process, _ = start(desktop, settings({"常用": notepads(range(1, 41)), "游戏": {}}, windows="1"))
    main, by_id = wait_for(lambda: (lambda m: m if m[1][caption_id(1)]["text"] else None)(
        controls(desktop, process.pid)), 10, "captions did not load")

    buttons = group_buttons(main["children"])
    assert [b["text"] for b in buttons] == ["常用", "游戏"]
    tabs = [c for c in by_id.values()
            if FIRST_TAB_ID <= c["id"] < FIRST_SLOT_ID and c["class"] == CELL and c["visible"]]
    assert [t["text"] for t in tabs] == ["1"]
    assert [by_id[caption_id(s)]["text"] for s in (1, 2, 32)] == ["记事本1", "记事本2", "记事本32"]
    desktop.screenshot(SCREENS_DIR / "launcher_first_page.png")

    before = desktop.win_pids("notepad.exe")
    desktop.click(*centre(by_id[slot_id(1)]))
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "notepad did not start")
    wait_for(lambda: controls(desktop, process.pid)[0]["iconic"], 10,
             "the window was not minimised after the launch")


def test_dropped_file_and_shortcut_become_records(desktop):
    files = desktop.prefix / "drive_c" / "files"
    files.mkdir(parents=True, exist_ok=True)
    report = files / "报告.txt"
    report.write_bytes(b"x")
    link = write_lnk(files / "编辑器.lnk", NOTEPAD)
    process, _ = start(desktop, settings({"常用": notepads([1, 2, 4]), "游戏": {}}))
    main, by_id = controls(desktop, process.pid)

    drop_files(desktop.display, *background_point(main), [report])
    wait_for(lambda: desktop.ini_value("常用", "3") == "C:\\files\\报告.txt", 15,
             f"the dropped file is not record 3: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "3m") == "报告"
    assert desktop.ini_value("常用", "count") == "4"
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(3)]["text"] == "报告", 10,
             "slot 3 does not show the new caption")

    drop_files(desktop.display, *background_point(main), [link])
    wait_for(lambda: desktop.ini_value("常用", "5") == NOTEPAD, 15,
             f"the shortcut's target is not record 5: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "5m") == "编辑器"
    assert desktop.ini_value("游戏", "1") is None


def test_the_33rd_icon_opens_page_one(desktop):
    files = desktop.prefix / "drive_c" / "files"
    files.mkdir(parents=True, exist_ok=True)
    extra = files / "第三十三.txt"
    extra.write_bytes(b"x")
    process, _ = start(desktop, settings({"常用": notepads(range(1, 33)), "游戏": {}}))
    main, _ = controls(desktop, process.pid)

    drop_files(desktop.display, *background_point(main), [extra])
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "常用/1", 15,
             "page 1 did not open after the 33rd icon")
    _, by_id = controls(desktop, process.pid)
    assert by_id[caption_id(1)]["text"] == "第三十三"
    assert desktop.ini_value("常用", "33") == "C:\\files\\第三十三.txt"
    assert desktop.ini_value("常用", "count") == "33"
