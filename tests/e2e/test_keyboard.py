"""The launcher from the keyboard, as a user without a mouse meets it: arrows move a frame over
the icons, a screen reader hears which icon has the focus, Ctrl+2 shows the second group,
PageDown the next page, and Enter starts the icon under the frame."""

import subprocess

from test_launcher import controls, notepads, settings, start
from zevo_e2e import (GROUP_BUTTON_IDS, MENU_CLASS, MESSAGE_BOX_CLASS, SCREENS_DIR, caption_id, dialog_now, flatten,
                      slot_id, wait_for)
from zevo_e2e import SETTINGS_DIALOG_CLASS as DIALOG_CLASS

HELP_DIR = SCREENS_DIR / "help"


def focused_cells(desktop, pid):
    _, by_id = controls(desktop, pid)
    return [c for c in by_id.values() if c.get("focused")]


def focus_on(desktop, pid, slot):
    """The cell the accessible object reports as focused, once it is `slot`."""
    def found():
        cells = focused_cells(desktop, pid)
        return cells[0] if [c["id"] for c in cells] == [slot_id(slot)] else None
    return wait_for(found, 10, f"slot {slot} does not report the keyboard focus: "
                               f"{[c['id'] for c in focused_cells(desktop, pid)]}")


def test_arrows_group_keys_and_enter_drive_the_launcher(desktop):
    groups = {"常用": notepads(range(1, 41)),
              "游戏": {1: ("C:\\windows\\winhlp32.exe", "帮助")}}
    process, _ = start(desktop, settings(groups, windows="2"))
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(1)]["text"] == "记事本1", 10,
             "captions did not load")

    # The first arrow shows the focus on the first icon, the second moves it.
    desktop.key("Right")
    focus_on(desktop, process.pid, 1)
    desktop.key("Right")
    desktop.key("Down")
    cell = focus_on(desktop, process.pid, 10)
    assert cell["text"] == "记事本10"
    assert cell["description"] == "组：常用，目标：C:\\windows\\notepad.exe"
    HELP_DIR.mkdir(parents=True, exist_ok=True)
    desktop.screenshot(SCREENS_DIR / "keyboard_focus.png")
    # The help page's picture: the window alone, with the frame on the tenth icon.
    left, top, right, bottom = controls(desktop, process.pid)[0]["rect"]
    subprocess.run(["convert", str(SCREENS_DIR / "keyboard_focus.png"), "-crop",
                    f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    str(HELP_DIR / "keyboard.png")], check=True, timeout=30)

    # Ctrl+2: the second group's page, its name in the caption; the focus on its first icon.
    desktop.key("ctrl+2")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "游戏", 10,
             "Ctrl+2 did not show the second group")
    assert controls(desktop, process.pid)[1][caption_id(1)]["text"] == "帮助"
    cell = focus_on(desktop, process.pid, 1)
    assert cell["description"] == "组：游戏，目标：C:\\windows\\winhlp32.exe"

    # Ctrl+Tab wraps round to the first group; PageDown turns to page 1 and keeps the slot.
    desktop.key("ctrl+Tab")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "常用", 10,
             "Ctrl+Tab did not come back to the first group")
    desktop.key("Right")
    desktop.key("Next")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "常用/1", 10,
             "PageDown did not open page 1")
    assert controls(desktop, process.pid)[1][caption_id(2)]["text"] == "记事本34"
    focus_on(desktop, process.pid, 2)

    # Tab takes the focus to the group buttons, on the group shown; Shift+Tab back to the icon.
    desktop.key("Tab")
    wait_for(lambda: [c["id"] for c in focused_cells(desktop, process.pid)] == [GROUP_BUTTON_IDS[0]],
             10, "Tab did not take the focus to the first group's button")
    desktop.screenshot(SCREENS_DIR / "keyboard_group_button.png")
    desktop.key("shift+Tab")
    focus_on(desktop, process.pid, 2)

    # Enter starts the focused icon, record 34, as a click on it would.
    before = desktop.win_pids("notepad.exe")
    desktop.key("Return")
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "Enter did not start notepad")


def dialog_gone(desktop, process, cls=DIALOG_CLASS):
    wait_for(lambda: not desktop.windows(cls=cls, visible=True, pid=process.pid), 10,
             f"the {cls} window did not close")


def test_f2_delete_and_the_menu_key_act_on_the_focused_icon_and_esc_closes(desktop):
    process, _ = start(desktop, settings({"常用": notepads(range(1, 6)), "游戏": {}}, windows="2"))
    main, by_id = wait_for(lambda: (lambda m: m if m[1][caption_id(3)]["text"] else None)(
        controls(desktop, process.pid)), 10, "captions did not load")
    # The mouse rests on the first icon; the keys act on the third.
    left, top, right, bottom = by_id[slot_id(1)]["rect"]
    desktop.xdotool("mousemove", "--sync", (left + right) // 2, (top + bottom) // 2)
    desktop.key("Right", "Right", "Right")
    focus_on(desktop, process.pid, 3)

    desktop.key("F2")
    editor = dialog_now(desktop, process)
    assert editor["text"] == "修改值"
    texts = [c["text"] for c in flatten(editor["children"])]
    assert "记事本3" in texts, texts
    desktop.key("Escape")
    dialog_gone(desktop, process)

    desktop.key("Delete")
    question = desktop.wait_window(cls=MESSAGE_BOX_CLASS, visible=True, pid=process.pid)
    texts = [c["text"] for c in flatten(question["children"])]
    assert "是否删除 记事本3 图标" in texts, texts
    desktop.key("Tab", "Return")  # 否
    dialog_gone(desktop, process, MESSAGE_BOX_CLASS)
    assert desktop.ini_value("常用", "3m") == "记事本3"

    # The menu key opens the icon menu below the focused icon, not at the pointer.
    desktop.key("Menu")
    menu = desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    icon = controls(desktop, process.pid)[1][slot_id(3)]["rect"]
    assert abs(menu["rect"][0] - icon[0]) <= 2 and abs(menu["rect"][1] - icon[3]) <= 2, \
        (menu["rect"], icon)
    desktop.screenshot(SCREENS_DIR / "keyboard_menu.png")
    desktop.key("Up", "Up", "Up", "Return")  # 设置项IT, above 关于 ZEVO and 高级设置...
    options = dialog_now(desktop, process)
    desktop.key("Tab", "Tab")
    desktop.screenshot(SCREENS_DIR / "keyboard_options_tab.png")
    desktop.key("Escape")
    dialog_gone(desktop, process)
    assert options["visible"]
