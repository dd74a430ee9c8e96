"""Quiet while a full-screen program is in front (全屏时免打扰 ticked in 高级设置): a hotkey pressed
while a window covering the whole screen is in front reaches that window instead of starting its
program, and once the window is gone the hotkey works again. The full-screen program is
zevo-e2e-fullscreen, which logs the keys it receives."""

import time

from test_hotkeys import SETTLE, count, settings, start
from test_launcher import background_point
from test_reminders import MAIN_TITLE
from test_settings import click_control, control
from zevo_e2e import (MENU_CLASS, SCREENS_DIR, built_exe, dialog_now, press_until,
                      skip_first_run_page, wait_for)

NOTEPAD = "notepad.exe"
MINES = "winemine.exe"
HELPER = "zevo-e2e-fullscreen.exe"
RECHECK = 3.0


def log_lines(path):
    return path.read_text().splitlines() if path.exists() else []


def start_full_screen(desktop):
    """Starts the covering window, brings it to the front, and returns its log and stop files."""
    desktop.install(built_exe(HELPER))
    log = desktop.program_dir / "fullscreen.log"
    stop = desktop.program_dir / "fullscreen.stop"
    process = desktop.start_program(HELPER, "fullscreen.log", "fullscreen.stop")
    window = desktop.wait_window(pid=process.pid, visible=True)
    wait_for(lambda: "ready" in log_lines(log), 10, "the full-screen window did not start")
    desktop.probe("focus", "--hwnd", window["hwnd"])
    wait_for(lambda: desktop.screen().get("foreground") == window["hwnd"], 10,
             "the full-screen window did not come to the front")
    return process, log, stop


def quiet_settings():
    content = settings({"m": "Ctrl+Alt", "c": "77", "p": MINES},
                       {"m": "Ctrl+Alt", "c": "65", "p": NOTEPAD})
    content["TAVO"]["ZvQuiet"] = "1"
    return content


def tick_quiet_in_advanced_settings(desktop, process):
    """高级设置 from the end of the window's context menu; 全屏时免打扰 ticked and saved."""
    main = desktop.wait_window(pid=process.pid, title=MAIN_TITLE, visible=True)
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Return")
    dialog = dialog_now(desktop, process)
    assert dialog["text"] == "高级设置"
    click_control(desktop, dialog, "全屏时免打扰")
    wait_for(lambda: control(dialog_now(desktop, process), "全屏时免打扰")["check"] == 1, 10,
             "the click did not tick 全屏时免打扰")
    click_control(desktop, dialog, "保存")
    wait_for(lambda: desktop.ini_value("TAVO", "ZvQuiet") == "1", 10, "ZvQuiet was not written")


def test_a_hotkey_reaches_the_full_screen_program_and_works_again_after_it(desktop):
    content = quiet_settings()
    del content["TAVO"]["ZvQuiet"]
    skip_first_run_page(desktop)  # no browser over the window's context menu
    process = start(desktop, content)
    tick_quiet_in_advanced_settings(desktop, process)
    press_until(desktop, "ctrl+alt+m", lambda: count(desktop, MINES) == 1,
                "the hotkeys were not registered")

    helper, log, stop = start_full_screen(desktop)
    # Wine reports no other program's window coming to the front, so the program notices it by
    # its slow re-check, every 2 s; a key pressed before would still start the program.
    time.sleep(RECHECK)
    press_until(desktop, "ctrl+alt+a", lambda: "key 65 ctrl alt" in log_lines(log),
                "Ctrl+Alt+A did not reach the full-screen window")
    time.sleep(SETTLE)
    assert count(desktop, NOTEPAD) == 0, "the hotkey started its program over the full screen"
    desktop.screenshot(SCREENS_DIR / "quiet_mode_full_screen_in_front.png")

    stop.write_text("")
    wait_for(lambda: "closed" in log_lines(log), 10, "the full-screen window did not close")
    wait_for(helper.exited, 10, "the full-screen program did not end")
    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, NOTEPAD) == 1,
                "the hotkey did not come back after the full screen ended")


def test_without_the_option_the_hotkey_still_runs_over_a_full_screen_program(desktop):
    content = quiet_settings()
    del content["TAVO"]["ZvQuiet"]
    start(desktop, content)
    press_until(desktop, "ctrl+alt+m", lambda: count(desktop, MINES) == 1,
                "the hotkeys were not registered")
    _, log, stop = start_full_screen(desktop)
    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, NOTEPAD) == 1,
                "the hotkey did not run over the full-screen window")
    assert "key 65 ctrl alt" not in log_lines(log)
    stop.write_text("")
