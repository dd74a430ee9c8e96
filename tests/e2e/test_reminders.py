"""The reminders around the user's day: the panel 高级设置 opened from the window's context menu,
a reminder missed before the program started shown once marked as missed (and not again after a
restart), and 稍后提醒 bringing a reminder back. ZEVO_TEST_MINUTE_MS makes a snooze minute short."""

import time

from test_launcher import background_point, notepads
from test_launcher import settings as launcher_settings
from test_launcher import start as start_launcher
from test_scheduler import after_startup, child, settings, window_of_class
from test_settings import click_control, control
from zevo_e2e import MENU_CLASS, SCREENS_DIR, dialog_now, skip_first_run_page, wait_for

MAIN_TITLE = "桌面图标Lumo 1.7"
REMINDER = "ZevoReminder"


def test_advanced_settings_opens_last_in_the_context_menu_and_save_writes_both_options(desktop):
    process, main = start_launcher(desktop, launcher_settings({"常用": notepads([1])}))
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Return")  # the last item
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "高级设置"
    assert control(dialog, "全屏时免打扰")["check"] == 0
    assert control(dialog, "补显错过的提醒")["check"] == 1, "catching up is on by default"
    assert control(dialog, "电脑睡眠或本程序未运行时错过的当天提醒，在唤醒或启动时补显一次")["visible"]

    click_control(desktop, dialog, "全屏时免打扰")
    click_control(desktop, dialog, "补显错过的提醒")
    wait_for(lambda: control(dialog_now(desktop, process), "全屏时免打扰")["check"] == 1, 10,
             "the click did not tick 全屏时免打扰")
    desktop.screenshot(SCREENS_DIR / "reminders-advanced-settings.png")
    assert desktop.ini_value("TAVO", "ZvQuiet") is None, "nothing is written before 保存"

    click_control(desktop, dialog, "保存")
    wait_for(lambda: desktop.ini_value("TAVO", "ZvQuiet") == "1", 10, "ZvQuiet was not written")
    assert desktop.ini_value("TAVO", "ZvCatchUp") == "0"
    wait_for(lambda: not desktop.windows(pid=process.pid, title="高级设置", visible=True), 10,
             "保存 did not close the dialog")


def earlier_minute():
    """A minute two minutes ago, today: waits out the first minutes after midnight."""
    now = time.localtime()
    if now.tm_hour == 0 and now.tm_min < 3:
        time.sleep((3 - now.tm_min) * 60)
    earlier = time.localtime(time.time() - 120)
    return time.strftime("%H:%M", earlier), time.strftime("%Y-%m-%d", time.localtime())


def start_with(desktop, content):
    desktop.write_ini(content)
    process = desktop.start_zevo()
    desktop.wait_window(pid=process.pid, title=MAIN_TITLE)
    return process


def test_a_reminder_missed_before_the_start_shows_once_marked_and_not_after_a_restart(desktop):
    skip_first_run_page(desktop)
    due, today = earlier_minute()
    content = settings({"m": "提醒", "p": "+", "wz": "补显测试", "t": due, "r": "1", "ms": "2",
                        "ws": "1"})
    zevo = start_with(desktop, content)
    window = wait_for(lambda: window_of_class(desktop, zevo.pid, REMINDER), 20,
                      "the missed reminder was not shown")
    assert child(window, "Static")["text"] == "补显测试"
    assert window["text"].endswith(f"（错过 {due}）"), window["text"]
    [line] = child(window, "ListBox")["items"]
    assert line.startswith("补显测试  ***  ") and line.endswith(f"（错过 {due}）"), line
    wait_for(lambda: desktop.ini_value("TAVO", "ZvCaughtUp") == f"{today}:1", 10,
             f"the catch-up was not noted: {desktop.ini_value('TAVO', 'ZvCaughtUp')}")
    time.sleep(2)  # the shake
    desktop.screenshot(SCREENS_DIR / "reminders-missed.png")

    main = desktop.wait_window(pid=zevo.pid, title=MAIN_TITLE)
    desktop.probe("close", "--hwnd", main["hwnd"])
    wait_for(zevo.exited, 20, "the program did not end")

    again = desktop.start_zevo()
    desktop.wait_window(pid=again.pid, title=MAIN_TITLE, visible=True)
    time.sleep(6)  # the first minute checks have run
    assert window_of_class(desktop, again.pid, REMINDER) is None, "shown again after a restart"
    assert desktop.ini_value("TAVO", "ZvCaughtUp") == f"{today}:1"


def test_snooze_hides_the_reminder_and_brings_it_back_as_a_new_line(desktop, monkeypatch):
    monkeypatch.setenv("ZEVO_TEST_MINUTE_MS", "1000")  # 5 minutes are 5 s
    skip_first_run_page(desktop)
    zevo = start_with(desktop, settings(after_startup(1, p="+", wz="稍后测试")))
    window = wait_for(lambda: window_of_class(desktop, zevo.pid, REMINDER), 20,
                      "the reminder was not shown")
    minutes = child(window, "ComboBox")
    assert minutes["text"] == "5 分钟"
    time.sleep(2)  # the shake
    desktop.screenshot(SCREENS_DIR / "reminders-snooze-button.png")

    desktop.probe("click", "--parent", window["hwnd"], "--text", "稍后提醒")
    wait_for(lambda: window_of_class(desktop, zevo.pid, REMINDER) is None, 10,
             "稍后提醒 did not hide the window")
    hidden_at = time.monotonic()

    def back_with_two_lines():
        shown = window_of_class(desktop, zevo.pid, REMINDER)
        return shown if shown and len(child(shown, "ListBox")["items"]) == 2 else None

    back = wait_for(back_with_two_lines, 30, "the reminder did not come back")
    assert time.monotonic() - hidden_at >= 3, "it came back before its time"
    assert all(item.startswith("稍后测试  ***  ") for item in child(back, "ListBox")["items"])
    wait_for(lambda: child(window_of_class(desktop, zevo.pid, REMINDER), "ListBox")["visible"],
             10, "the history did not show")
    time.sleep(2)
    desktop.screenshot(SCREENS_DIR / "reminders-snoozed-back.png")


def test_at_150_percent_the_tray_menu_opens_the_panel_and_the_reminder_keeps_its_twips(desktop):
    from test_startup import taskbar_shown
    from zevo_e2e import run_to_files
    result = run_to_files(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v",
                           "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f"], timeout=60,
                          cwd=desktop.root, env=desktop.wine_env())
    assert result.returncode == 0, result.stderr.decode(errors="replace")

    def px(twips):
        return int(twips * 144 / 1440 + 0.5)

    skip_first_run_page(desktop)
    due, _ = earlier_minute()
    content = launcher_settings({"常用": notepads([1])}, windows="3")
    content["TAVO"]["S"] = "1"  # hidden in the tray from the start
    content["JH"] = {"ALL": "1", "1m": "提醒", "1p": "+", "1wz": "高分辨率", "1t": due, "1r": "1",
                     "1ms": "2", "1ws": "1"}
    desktop.write_ini(content)
    process = desktop.start_zevo()
    wait_for(lambda: taskbar_shown(desktop), 20, "no tray icon appeared")
    reminder = wait_for(lambda: window_of_class(desktop, process.pid, REMINDER), 20,
                        "the missed reminder was not shown")
    left, top, right, bottom = reminder["rect"]
    assert right - left == px(4275) and bottom - top == px(2400), reminder["rect"]
    time.sleep(2)  # the shake
    desktop.screenshot(SCREENS_DIR / "reminders-missed-144dpi.png")
    desktop.probe("close", "--hwnd", reminder["hwnd"])
    wait_for(lambda: window_of_class(desktop, process.pid, REMINDER) is None, 10,
             "the reminder did not close")

    desktop.click(*desktop.tray_icon_point(), button=3)
    menu = desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    left, top, right, bottom = menu["rect"]
    desktop.screenshot(SCREENS_DIR / "reminders-tray-menu-144dpi.png")
    # 高级设置... is the last of the tray menu's three items.
    desktop.click((left + right) // 2, bottom - (bottom - top) // 6)
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "高级设置"
    assert dialog["rect"][2] - dialog["rect"][0] == px(6075), dialog["rect"]
    box = control(dialog, "补显错过的提醒")
    assert box["rect"][1] - dialog["rect"][1] == px(80 + 1530), box["rect"]
    desktop.screenshot(SCREENS_DIR / "reminders-advanced-settings-144dpi.png")
    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(pid=process.pid, title="高级设置", visible=True), 10,
             "Esc did not close the dialog")
    assert desktop.ini_value("TAVO", "ZvQuiet") is None, "Esc writes nothing"
