"""How an icon starts, set as a user sets it: the property editor's second row filled through
its real controls (a text file as notepad's argument, 最大化, 已运行时切换到该程序), or a shortcut
with arguments, a start folder and a window state dropped on the window, then a click on the
icon; and the group menu's 启动本组全部. What starts is observed from outside: notepad's window
title and state, the foreground window and the number of notepad processes."""

from launcher_dnd import drop_files, write_lnk
from test_icons import icon_menu, loaded
from test_launcher import (NOTEPAD, background_point, controls, notepads, settings, slot_id,
                           start)
from test_settings import click_control, control
from zevo_e2e import (MENU_CLASS, MESSAGE_BOX_CLASS, SCREENS_DIR, caption_id, centre, dialog_now,
                      flatten, group_button, wait_for)
from zevo_e2e import SETTINGS_DIALOG_CLASS as DIALOG_CLASS

WS_MAXIMIZE = 0x01000000
WM_SYSCOMMAND, SC_MINIMIZE = 0x0112, 0xF020


def open_editor(desktop, process, slot=1):
    _, by_id = loaded(desktop, process)
    icon_menu(desktop, process, by_id[slot_id(slot)])
    # 定位图标, 发送桌面, 删除图标, 编辑图标, 修改图标.
    desktop.key("Down", "Down", "Down", "Down", "Down", "Return")
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "修改值"
    return dialog


def beside(dialog, label):
    """The control that follows a label of the editor's second row (its box or drop-down)."""
    found = control(dialog, label)
    return next(c for c in flatten(dialog["children"]) if c["id"] == found["id"] + 1)


def save(desktop, process, dialog):
    click_control(desktop, dialog, "保存")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "the editor stayed open")


def notepad_window(desktop, pid):
    """The shown main window of the notepad with `pid`, once it is there."""
    def shown():
        return next((w for w in desktop.windows(pid=pid, visible=True)
                     if w["class"] != "IME" and "记事本" in w["text"]), None)
    return wait_for(shown, 20, f"notepad {pid} shows no window")


def click_icon(desktop, process, slot=1):
    _, by_id = controls(desktop, process.pid)
    desktop.click(*centre(by_id[slot_id(slot)]))


def new_notepads(desktop, before, count=1):
    return wait_for(lambda: (lambda new: new if len(new) >= count else None)(
        desktop.win_pids("notepad.exe") - before), 20, f"{count} notepad(s) did not start")


def test_an_argument_opens_its_file_and_maximised_starts_maximised(desktop):
    files = desktop.prefix / "drive_c" / "files"
    files.mkdir(parents=True, exist_ok=True)
    (files / "notes.txt").write_bytes(b"hello from ZEVO\r\n")
    process, _ = start(desktop, settings({"常用": notepads([1, 2])}))
    dialog = open_editor(desktop, process)

    desktop.click(*centre(beside(dialog, "参数")))
    desktop.xdotool("type", "--delay", "50", "C:\\files\\notes.txt")
    desktop.click(*centre(beside(dialog, "运行方式")))
    desktop.key("End", "Return")  # 最大化, the last entry
    wait_for(lambda: beside(dialog_now(desktop, process), "运行方式")["text"] == "最大化", 10,
             "最大化 was not chosen")
    desktop.screenshot(SCREENS_DIR / "launch-properties-editor.png")
    save(desktop, process, dialog)
    assert desktop.ini_value("常用", "1a") == "C:\\files\\notes.txt"
    assert desktop.ini_value("常用", "1w") == "2"
    assert desktop.ini_value("常用", "1d") is None  # none given: none written
    assert desktop.ini_value("常用", "1r") is None
    assert desktop.ini_value("常用", "1") == NOTEPAD

    before = desktop.win_pids("notepad.exe")
    click_icon(desktop, process)
    (pid,) = new_notepads(desktop, before)
    window = wait_for(lambda: (lambda w: w if "notes.txt" in w["text"] else None)(
        notepad_window(desktop, pid)), 20, "notepad's title does not name notes.txt")
    assert window["style"] & WS_MAXIMIZE, f"not maximised: {window}"
    desktop.screenshot(SCREENS_DIR / "launch-properties-maximised.png")


def test_a_running_copy_comes_to_the_front_instead_of_a_second_start(desktop):
    process, main = start(desktop, settings({"常用": notepads([1])}))
    dialog = open_editor(desktop, process)
    click_control(desktop, dialog, "已运行时切换到该程序")
    ticked = lambda: control(dialog_now(desktop, process), "已运行时切换到该程序").get("check") == 1
    wait_for(ticked, 10, "the box was not ticked")
    save(desktop, process, dialog)
    assert desktop.ini_value("常用", "1x") == "1"

    # Nothing runs yet: the click starts notepad.
    before = desktop.win_pids("notepad.exe")
    click_icon(desktop, process)
    (pid,) = new_notepads(desktop, before)
    notepad = notepad_window(desktop, pid)
    desktop.probe("post", "--hwnd", notepad["hwnd"], "--msg", WM_SYSCOMMAND,
                  "--wparam", SC_MINIMIZE)
    wait_for(lambda: notepad_window(desktop, pid)["iconic"], 10, "notepad did not minimise")
    desktop.probe("focus", "--hwnd", main["hwnd"])

    # Now it runs: the click brings it back to the front and starts nothing.
    click_icon(desktop, process)
    wait_for(lambda: desktop.screen().get("foreground") == notepad["hwnd"], 10,
             "the running notepad did not come to the front")
    assert not notepad_window(desktop, pid)["iconic"]
    assert desktop.win_pids("notepad.exe") - before == {pid}, "a second notepad started"
    desktop.screenshot(SCREENS_DIR / "launch-properties-switched.png")


def test_start_the_whole_group_from_its_button_starts_all_three(desktop):
    groups = {"三个": notepads([1, 2, 5]), "其他": notepads([1])}
    process, _ = start(desktop, settings(groups))
    main, _ = loaded(desktop, process)
    before = desktop.win_pids("notepad.exe")
    desktop.click(*centre(group_button(main["children"], "三个")), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Down", "Down", "Return")  # 重命名, 启动本组全部
    question = desktop.wait_window(cls=MESSAGE_BOX_CLASS, visible=True, pid=process.pid)
    texts = [c["text"] for c in flatten(question["children"])]
    assert "将启动 3 个项目，是否继续？" in texts, texts
    desktop.screenshot(SCREENS_DIR / "launch-properties-group-question.png")
    desktop.key("Return")  # 是
    started = new_notepads(desktop, before, 3)
    assert len(started) == 3, started
    assert not desktop.windows(cls=MESSAGE_BOX_CLASS, visible=True, pid=process.pid), \
        "a message came up: some start failed"


def test_a_dropped_shortcut_becomes_an_icon_that_starts_as_the_shortcut_does(desktop):
    files = desktop.prefix / "drive_c" / "files"
    files.mkdir(parents=True, exist_ok=True)
    (files / "notes.txt").write_bytes(b"hello\r\n")
    link = write_lnk(files / "笔记.lnk", NOTEPAD, arguments="notes.txt", working_dir="C:\\files",
                     show=3)
    process, main = start(desktop, settings({"常用": notepads([1])}))
    drop_files(desktop.display, *background_point(main), [link])
    wait_for(lambda: desktop.ini_value("常用", "2") == NOTEPAD, 15,
             f"the shortcut did not become record 2: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "2m") == "笔记"
    assert desktop.ini_value("常用", "2a") == "notes.txt"
    assert desktop.ini_value("常用", "2d") == "C:\\files"
    assert desktop.ini_value("常用", "2w") == "2"

    # The argument names the file relative to the start folder: notepad finds it there.
    before = desktop.win_pids("notepad.exe")
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(2)]["text"] == "笔记", 10,
             "slot 2 does not show the shortcut")
    click_icon(desktop, process, slot=2)
    (pid,) = new_notepads(desktop, before)
    window = wait_for(lambda: (lambda w: w if "notes.txt" in w["text"] else None)(
        notepad_window(desktop, pid)), 20, "notepad's title does not name notes.txt")
    assert window["style"] & WS_MAXIMIZE, f"not maximised: {window}"
