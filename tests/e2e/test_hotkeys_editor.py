"""The hotkey editor as a user meets it: 热键设置 from an icon's context menu, a combination
pressed into the key box, 确定, and the combination starting the icon's program; 热键管理 listing
and deleting it; 禁用热键 on the options panel switching every hotkey off and on again."""

import time

from test_launcher import NOTEPAD as NOTEPAD_PATH
from test_launcher import controls, notepads, settings, slot_id, start
from test_settings import click_control, control, open_settings
from zevo_e2e import (MENU_CLASS, MESSAGE_BOX_CLASS, SCREENS_DIR, centre, dialog_now, flatten,
                      wait_for)
from zevo_e2e import SETTINGS_DIALOG_CLASS as DIALOG_CLASS

NOTEPAD = "notepad.exe"
# The icon menu's items before 热键设置, separators not counted: 定位图标, 发送桌面, 删除图标,
# 编辑图标, 修改图标.
HOTKEY_SETTINGS_DOWNS = 6


def notepads_running(desktop):
    return len(desktop.win_pids(NOTEPAD))


def open_hotkey_settings(desktop, process, slot):
    desktop.click(*centre(slot), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key(*["Down"] * HOTKEY_SETTINGS_DOWNS, "Return")
    return dialog_now(desktop, process)


def boxes(dialog):
    """The key box, the path box and the name box, top to bottom: the dialog's own boxes, not the
    box inside a drop-down that shows a caption."""
    edits = [c for c in dialog["children"] if c["class"].lower() == "edit" and c["visible"]]
    return sorted(edits, key=lambda c: c["rect"][1])


def uncover_main(desktop, process):
    """Moves the notepads a hotkey started off the main window; returns the main window."""
    for pid in desktop.win_pids(NOTEPAD):
        # The process is listed before its window is made.
        for window in wait_for(lambda: desktop.windows(pid=pid, visible=True), 10,
                               "the notepad showed no window"):
            desktop.probe("move", "--hwnd", window["hwnd"], "--x", 880, "--y", 520)
    return controls(desktop, process.pid)[0]


def answer_message(desktop, process, text):
    """Waits for the message box that says `text` and answers it with its default button."""
    def shown():
        for box in desktop.windows(cls=MESSAGE_BOX_CLASS, visible=True, pid=process.pid):
            if any(c["text"] == text for c in flatten(box["children"])):
                return box
        return None
    wait_for(shown, 10, f"no message box saying {text!r}")
    desktop.key("Return")
    wait_for(lambda: not shown(), 10, f"the message box {text!r} stayed")


def stays_at(desktop, count, seconds=1.5):
    """No further notepad starts within `seconds` (a hotkey message is handled well within)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if notepads_running(desktop) != count:
            return False
        time.sleep(0.2)
    return True


def test_a_captured_combination_is_saved_works_is_listed_deleted_and_switched_off(desktop):
    content = settings({"常用": notepads(range(1, 3))})
    content["TAVO"]["yj"] = "1"
    process, _ = start(desktop, content)
    _, by_id = wait_for(lambda: (lambda m: m if m[1][slot_id(1)]["visible"] else None)(
        controls(desktop, process.pid)), 10, "the icons did not load")

    dialog = open_hotkey_settings(desktop, process, by_id[slot_id(1)])
    assert dialog["text"] == "热键设置"
    key_box, path_box, name_box = boxes(dialog)
    assert (path_box["text"], name_box["text"]) == (NOTEPAD_PATH, "记事本1")

    desktop.click(*centre(key_box))
    desktop.key("ctrl+alt+n")
    wait_for(lambda: boxes(dialog_now(desktop, process))[0]["text"] == "Alt + Ctrl + N", 10,
             "Ctrl+Alt+N did not show in the key box")
    desktop.screenshot(SCREENS_DIR / "hotkey-editor-captured.png")
    click_control(desktop, dialog, "确定")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "确定 did not close the dialog")
    saved = time.monotonic()
    hot = {k: desktop.ini_value("HOT", k) for k in ("1m", "1c", "1p", "1v", "1n", "ALL")}
    assert hot == {"1m": "Ctrl+Alt", "1c": "78", "1p": NOTEPAD_PATH, "1v": "记事本1",
                   "1n": "Alt + Ctrl + N", "ALL": "1"}

    # One press, made at once: the registration after 确定 is done by the time it arrives.
    desktop.key("ctrl+alt+n")
    wait_for(lambda: notepads_running(desktop) == 1, 10, "Ctrl+Alt+N did not start notepad")
    print(f"notepad started {time.monotonic() - saved:.2f} s after 确定")

    # 禁用热键: the combination does nothing; unticked, it works again.
    options = open_settings(desktop, process, uncover_main(desktop, process))
    click_control(desktop, options, "禁用热键")
    wait_for(lambda: desktop.ini_value("TAVO", "YJ") == "0", 10, "禁用热键 did not write YJ")
    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "the options did not close")
    desktop.key("ctrl+alt+n")
    assert stays_at(desktop, 1), "a switched-off hotkey started notepad"

    options = open_settings(desktop, process, uncover_main(desktop, process))
    assert control(options, "禁用热键")["check"] == 1
    click_control(desktop, options, "禁用热键")
    answer_message(desktop, process, "热键已启用")
    assert desktop.ini_value("TAVO", "YJ") == "1"
    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "the options did not close")
    time.sleep(0.5)  # the registration timer's tick
    desktop.key("ctrl+alt+n")
    wait_for(lambda: notepads_running(desktop) == 2, 10, "unticked, Ctrl+Alt+N did nothing")

    # 热键管理 lists it; 删除 removes it and frees the combination.
    uncover_main(desktop, process)
    _, by_id = controls(desktop, process.pid)
    dialog = open_hotkey_settings(desktop, process, by_id[slot_id(2)])
    click_control(desktop, dialog, "热键管理")
    dialog = wait_for(lambda: (lambda d: d if control(d, "删除")["visible"] else None)(
        dialog_now(desktop, process)), 10, "热键管理 did not show its list")
    lists = [c for c in flatten(dialog["children"]) if c["class"].lower() == "listbox"
             and c["visible"]]
    assert [c["items"] for c in lists] == [["记事本1"]]
    assert boxes(dialog)[0]["text"] == "Alt + Ctrl + N"
    desktop.screenshot(SCREENS_DIR / "hotkey-editor-manager.png")
    click_control(desktop, dialog, "删除")
    answer_message(desktop, process, "是否删除 “记事本1“ 快捷键 “Alt + Ctrl + N“")
    wait_for(lambda: desktop.ini_value("HOT", "ALL") == "", 10, "删除 did not empty the count")
    assert desktop.ini_value("HOT", "1m") == "" and desktop.ini_value("HOT", "1c") == ""
    click_control(desktop, dialog, "取消")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, visible=True, pid=process.pid), 10,
             "取消 did not close the dialog")
    desktop.key("ctrl+alt+n")
    assert stays_at(desktop, 2), "a deleted hotkey started notepad"
