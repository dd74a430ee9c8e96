"""Editing icons and groups as a user does it: a copy through the icon menu, a Ctrl-drag on
page 1, the group manager's buttons and the icon property editor; TAVO.INI checked afterwards
and a screenshot of each window."""

from test_launcher import (NOTEPAD, background_point, caption_id, controls, notepads, settings,
                           slot_id, start)
from test_settings import click_control, control
from zevo_e2e import MENU_CLASS, SCREENS_DIR, centre, dialog_now, flatten, parse_ini, wait_for
from zevo_e2e import MESSAGE_BOX_CLASS as INPUT_CLASS
from zevo_e2e import SETTINGS_DIALOG_CLASS as DIALOG_CLASS


def icon_menu(desktop, process, main_control):
    desktop.click(*centre(main_control), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)


def loaded(desktop, process):
    return wait_for(lambda: (lambda m: m if m[1][caption_id(1)]["text"] else None)(
        controls(desktop, process.pid)), 10, "captions did not load")


def test_copy_slot_one_onto_slot_three_through_the_icon_menu(desktop):
    process, _ = start(desktop, settings({"常用": notepads([1, 2])}))
    main, by_id = loaded(desktop, process)
    icon_menu(desktop, process, by_id[slot_id(1)])
    # 定位图标, 发送桌面, 删除图标, then the submenu 编辑图标 whose first item is 复制图标.
    desktop.key("Down", "Down", "Down", "Down", "Right", "Return")
    desktop.click(*centre(by_id[slot_id(3)]))
    wait_for(lambda: desktop.ini_value("常用", "3") == "C:\\windows\\notepad.exe", 10,
             f"record 3 was not written: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "3m") == "记事本1"
    assert desktop.ini_value("常用", "1") == "C:\\windows\\notepad.exe"
    assert desktop.ini_value("常用", "1m") == "记事本1"
    assert desktop.ini_value("常用", "count") == "3"
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(3)]["text"] == "记事本1", 10,
             "slot 3 does not show the copy")
    desktop.screenshot(SCREENS_DIR / "icons-copy.png")


def test_ctrl_drag_slot_two_onto_slot_nine_on_page_one(desktop):
    process, _ = start(desktop, settings({"常用": notepads(range(1, 41))}))
    main, by_id = loaded(desktop, process)
    desktop.click(*centre(by_id[1100]))  # page tab "1"
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(2)]["text"] == "记事本34", 10,
             "page 1 did not open")
    x2, y2 = centre(by_id[slot_id(2)])
    x9, y9 = centre(by_id[slot_id(9)])
    desktop.xdotool("mousemove", "--sync", x2, y2)
    desktop.xdotool("keydown", "ctrl")
    desktop.xdotool("mousedown", "1")
    steps = 8
    for i in range(1, steps + 1):
        desktop.xdotool("mousemove", "--sync", x2 + (x9 - x2) * i // steps,
                        y2 + (y9 - y2) * i // steps)
    desktop.xdotool("mouseup", "1")
    desktop.xdotool("keyup", "ctrl")
    wait_for(lambda: desktop.ini_value("常用", "41") == "C:\\windows\\notepad.exe", 10,
             f"record 34 did not move to 41: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "41m") == "记事本34"
    assert desktop.ini_value("常用", "34") is None
    assert desktop.ini_value("常用", "34m") is None
    _, by_id = controls(desktop, process.pid)
    assert by_id[caption_id(9)]["text"] == "记事本34"
    assert by_id[caption_id(2)]["text"] == ""
    desktop.screenshot(SCREENS_DIR / "icons-ctrl-drag.png")


def answer_input(desktop, process, title, text):
    desktop.wait_window(cls=INPUT_CLASS, title=title, visible=True, pid=process.pid)
    desktop.xdotool("type", "--delay", "50", text)
    desktop.key("Return")
    wait_for(lambda: not desktop.windows(cls=INPUT_CLASS, title=title, visible=True,
                                         pid=process.pid), 10, "the input box stayed open")


def test_group_manager_adds_renames_moves_up_and_deletes(desktop):
    process, main = start(desktop, settings({"Tools": notepads([1]), "Games": notepads([1, 2])}))
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Up", "Up", "Up", "Return")  # 组管理IT, above 设置项IT, 关于 ZEVO, 高级设置...
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "共有组 2个  Tools 组共有 1 个记录"
    desktop.screenshot(SCREENS_DIR / "icons-group-manager.png")

    click_control(desktop, dialog, "添加组")
    answer_input(desktop, process, "添加组", "Music")
    wait_for(lambda: desktop.ini_value("统计", "b") == "3", 10, "the group was not added")
    assert desktop.ini_value("组名", "3") == "Music"

    # Music is selected now; rename it, move it up, then delete it.
    click_control(desktop, dialog_now(desktop, process), "重命名")
    answer_input(desktop, process, "重命名", "Songs")
    wait_for(lambda: desktop.ini_value("组名", "3") == "Songs", 10, "the group was not renamed")

    click_control(desktop, dialog_now(desktop, process), "上移")
    wait_for(lambda: desktop.ini_value("组名", "2") == "Songs", 10, "the group did not move up")
    assert desktop.ini_value("组名", "3") == "Games"
    assert desktop.ini_value("Games", "2") == "C:\\windows\\notepad.exe"
    desktop.screenshot(SCREENS_DIR / "icons-group-manager-moved.png")

    click_control(desktop, dialog_now(desktop, process), "删除组")
    desktop.wait_window(cls=INPUT_CLASS, title="组删除", visible=True, pid=process.pid)
    desktop.key("Return")  # Yes
    wait_for(lambda: desktop.ini_value("统计", "b") == "2", 10, "the group was not deleted")
    assert [desktop.ini_value("组名", k) for k in ("1", "2", "3")] == ["Tools", "Games", None]
    assert desktop.ini_value("Tools", "1") == "C:\\windows\\notepad.exe"
    assert desktop.ini_value("Games", "2") == "C:\\windows\\notepad.exe"


def test_group_manager_refuses_a_group_named_hot_and_the_hotkeys_still_work(desktop):
    content = settings({"Tools": notepads([1])})
    content["TAVO"]["yj"] = "1"
    content["HOT"] = {"ALL": "1", "1m": "Ctrl+Alt", "1c": "75", "1p": "winemine.exe"}
    process, main = start(desktop, content)
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Up", "Up", "Up", "Return")  # 组管理IT
    dialog = dialog_now(desktop, process)

    # A group called Hot would keep its records among the hotkeys: added or renamed to, it is
    # refused with the program's message, and the file keeps its groups and hotkeys.
    for button, name in (("添加组", "Hot"), ("重命名", "HOT")):
        click_control(desktop, dialog_now(desktop, process), button)
        answer_input(desktop, process, button, name)
        refusal = desktop.wait_window(title="ZEVO", visible=True, pid=process.pid)
        texts = [c["text"] for c in flatten(refusal["children"])]
        assert f"组名 {name} 是程序自用的名称，请换一个名称。" in texts, texts
        desktop.screenshot(SCREENS_DIR / "icons-group-name-refused.png")
        desktop.key("Return")
        wait_for(lambda: not desktop.windows(title="ZEVO", visible=True, pid=process.pid), 10,
                 "the message stayed open")
        ini = parse_ini(desktop.read_ini())
        assert ini["统计"] == {"b": "1"}
        assert ini["组名"] == {"1": "Tools"}
        assert ini["hot"] == {k.lower(): v for k, v in content["HOT"].items()}
        assert ini["tools"]["1"] == NOTEPAD

    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, pid=process.pid), 10,
             "Esc did not close the dialog")
    desktop.key("ctrl+alt+k")
    wait_for(lambda: desktop.win_pids("winemine.exe"), 15, "the hotkey does nothing afterwards")


def test_property_editor_changes_an_icons_name(desktop):
    process, _ = start(desktop, settings({"常用": notepads([1, 2])}))
    main, by_id = loaded(desktop, process)
    icon_menu(desktop, process, by_id[slot_id(1)])
    # 定位图标, 发送桌面, 删除图标, 编辑图标, 修改图标.
    desktop.key("Down", "Down", "Down", "Down", "Down", "Return")
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "修改值"
    assert control(dialog, "文件路径")["visible"]
    desktop.screenshot(SCREENS_DIR / "icons-property-editor.png")
    # The name box has the keys with its text selected (50 ms after the dialog shows; the
    # screenshot above takes longer than that).
    desktop.xdotool("type", "--delay", "50", "Editor")
    desktop.key("Return")
    wait_for(lambda: desktop.ini_value("常用", "1m") == "Editor", 10,
             f"the caption was not saved: {desktop.read_ini()}")
    assert desktop.ini_value("常用", "1") == "C:\\windows\\notepad.exe"
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "the editor stayed open")
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(1)]["text"] == "Editor", 10,
             "slot 1 does not show the new caption")
    desktop.screenshot(SCREENS_DIR / "icons-property-editor-saved.png")
