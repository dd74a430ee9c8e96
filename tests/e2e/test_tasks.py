"""The task window as a user meets it: opened with 计划任务 from the context menu of a notepad
icon, the time typed for the next minute, 确定; the record in TAVO.INI, its row in the list, the
task starting notepad when the minute comes, then unticked and deleted from the list. A 系统提醒
task with a text brings up the reminder window, which closes the task window."""

import time

from test_launcher import notepads, settings, slot_id, start
from zevo_e2e import (MENU_CLASS, MESSAGE_BOX_CLASS, SCREENS_DIR, centre, dialog_now, flatten,
                      wait_for)

DIALOG_CLASS = "ZevoTaskDialog"
NOTEPAD = "C:\\windows\\notepad.exe"
# Control ids of the task window (its tables' ids).
PATH_BOX, TIME_BOX, NAME_BOX, REMINDER_BUTTON, SAVE_BUTTON = 102, 109, 117, 113, 126
REMINDER_TEXT_CHECK, REMINDER_TEXT_BOX = 261, 262
LIST, LIST_ADD, LIST_DELETE = 501, 502, 504


def open_tasks(desktop, process, point):
    # 计划任务 is the seventh item of the icon menu, separators not counted.
    desktop.click(*point, button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key(*["Down"] * 7, "Return")
    return task_dialog(desktop, process)


def task_dialog(desktop, process):
    return dialog_now(desktop, process, DIALOG_CLASS)


def control(dialog, control_id):
    return next(c for c in flatten(dialog["children"]) if c["id"] == control_id)


def click(desktop, dialog, control_id):
    desktop.click(*centre(control(dialog, control_id)))


def next_minute():
    """The next "hh:mm", with at least twenty seconds left to type it and save."""
    now = time.localtime()
    if now.tm_sec > 35:
        time.sleep(61 - now.tm_sec)
    return time.strftime("%H:%M", time.localtime(time.time() + 60))


def type_time(desktop, dialog, hhmm):
    # The box takes digits only: the hour and the minute are replaced around the colon.
    click(desktop, dialog, TIME_BOX)
    desktop.key("Home", "shift+Right", "shift+Right", hhmm[0], hhmm[1],
                "End", "BackSpace", "BackSpace", hhmm[3], hhmm[4])


def rows(desktop, dialog):
    return desktop.probe("rows", "--hwnd", control(dialog, LIST)["hwnd"], "--columns", "5")


def notepad_count(desktop):
    return len(desktop.win_pids("notepad.exe"))


def test_a_task_made_on_a_notepad_icon_runs_then_is_unticked_and_deleted(desktop):
    process, main = start(desktop, settings({"常用": notepads(range(1, 9))}))
    slot = next(c for c in flatten(main["children"]) if c["id"] == slot_id(1))
    dialog = open_tasks(desktop, process, centre(slot))
    assert dialog["text"].startswith("今天是 ")
    # Prefilled from the icon under the pointer.
    assert control(dialog, PATH_BOX)["text"] == NOTEPAD
    assert control(dialog, NAME_BOX)["text"] == "记事本1"

    due = next_minute()
    type_time(desktop, dialog, due)
    dialog = wait_for(lambda: (lambda d: d if control(d, TIME_BOX)["text"] == due else None)(
        task_dialog(desktop, process)), 5, "the time box did not take the typed time")
    desktop.screenshot(SCREENS_DIR / "tasks-editor.png")
    assert notepad_count(desktop) == 0

    click(desktop, dialog, SAVE_BUTTON)
    wait_for(lambda: desktop.ini_value("JH", "1t") == due, 10, "确定 wrote no task")
    for key, value in {"1p": NOTEPAD, "1m": "记事本1", "1r": "1", "1ms": "2", "1ws": "1",
                       "ALL": "1"}.items():
        assert desktop.ini_value("JH", key) == value, key

    # The list panel shows the new task, ticked.
    dialog = task_dialog(desktop, process)
    assert control(dialog, LIST)["visible"]
    shown = wait_for(lambda: rows(desktop, dialog) or None, 5, "the list shows no row")
    assert [r["cells"] for r in shown] == [["1", "每天时间", "记事本1", due, NOTEPAD]]
    assert shown[0]["checked"]
    desktop.screenshot(SCREENS_DIR / "tasks-list.png")

    # The minute comes: notepad starts, with the task window still open.
    wait_for(lambda: notepad_count(desktop) == 1, 90, "the task did not start notepad")
    dialog = task_dialog(desktop, process)
    # Notepad came up in front: the user brings the task window back by a visible part of its
    # caption.
    covered = [w["rect"] for w in desktop.windows(visible=True) if w["pid"] != process.pid
               and w["class"] not in ("#32769", "Shell_TrayWnd")]
    left, top, right, _ = dialog["rect"]
    x = next(x for x in range(right - 40, left, -20)
             if not any(l <= x < r and t <= top + 8 < b for l, t, r, b in covered))
    desktop.click(x, top + 8)
    wait_for(lambda: desktop.screen().get("foreground") == dialog["hwnd"], 5,
             "the task window did not come to the front")

    # Unticking the row's box disables the task.
    left, top, _, bottom = shown[0]["rect"]
    desktop.click(left + 8, (top + bottom) // 2)
    wait_for(lambda: desktop.ini_value("JH", "1r") is None, 10, "unticking kept \"r\"")
    assert not rows(desktop, dialog)[0]["checked"]
    assert desktop.ini_value("JH", "1p") == NOTEPAD

    # 删除 on the selected row asks, and Yes removes the task's keys.
    desktop.click(left + 120, (top + bottom) // 2)
    click(desktop, dialog, LIST_DELETE)
    question = desktop.wait_window(cls=MESSAGE_BOX_CLASS, visible=True, pid=process.pid)
    assert any(c["text"] == "是否删除 序号1" for c in flatten(question["children"]))
    desktop.key("Return")
    wait_for(lambda: desktop.ini_value("JH", "1p") is None, 10, "删除 left the task")
    for key in ("1m", "1t", "1ms", "1ws"):
        assert desktop.ini_value("JH", key) is None, key
    assert rows(desktop, dialog) == []
    assert not process.exited()


def test_a_reminder_task_with_a_text_shows_the_reminder_and_closes_the_task_window(desktop):
    process, main = start(desktop, settings({"常用": notepads(range(1, 9))}))
    left, top, _, _ = main["client"]
    dialog = open_tasks(desktop, process, (left + 8, top + 120))
    click(desktop, dialog, REMINDER_BUTTON)
    dialog = wait_for(lambda: (lambda d: d if control(d, REMINDER_TEXT_CHECK)["visible"] else None)(
        task_dialog(desktop, process)), 5, "系统提醒 showed no panel")
    click(desktop, dialog, REMINDER_TEXT_CHECK)
    dialog = wait_for(lambda: (lambda d: d if control(d, REMINDER_TEXT_BOX)["visible"] else None)(
        task_dialog(desktop, process)), 5, "弹出提醒文字 showed no text box")
    click(desktop, dialog, REMINDER_TEXT_BOX)
    desktop.xdotool("type", "--delay", "50", "drink water")
    due = next_minute()
    type_time(desktop, dialog, due)
    wait_for(lambda: control(task_dialog(desktop, process), TIME_BOX)["text"] == due, 5,
             "the time box did not take the typed time")
    assert control(dialog, PATH_BOX)["text"] == "+"
    assert control(dialog, NAME_BOX)["text"] == "系统提醒"
    click(desktop, dialog, SAVE_BUTTON)
    wait_for(lambda: desktop.ini_value("JH", "1t") == due, 10, "确定 wrote no task")
    assert desktop.ini_value("JH", "1wz") == "drink water"
    assert desktop.ini_value("JH", "1sb") == "5"

    reminder = wait_for(lambda: desktop.windows(pid=process.pid, cls="ZevoReminder",
                                                visible=True) or None, 90,
                        "the reminder window did not appear")[0]
    assert any(c["text"] == "drink water" for c in flatten(reminder["children"]))
    wait_for(lambda: not desktop.windows(pid=process.pid, cls=DIALOG_CLASS, visible=True), 10,
             "the reminder did not close the task window")
    assert not process.exited()
