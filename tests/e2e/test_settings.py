"""The settings dialog as a user meets it: opened from the window's context menu, its options
clicked, and the main window changing at once; TAVO.INI checked afterwards."""

from test_launcher import background_point, notepads, settings, start
from zevo_e2e import SCREENS_DIR, flatten, wait_for

DIALOG_CLASS = "ZevoSettingsDialog"
MENU_CLASS = "#32768"


def open_settings(desktop, process, main):
    # The context menu of the window's empty area; 设置项IT is the item above the last one.
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Up", "Return")
    return desktop.wait_window(cls=DIALOG_CLASS, visible=True, pid=process.pid)


def control(dialog, text):
    return next(c for c in flatten(dialog["children"]) if c["text"] == text)


def click_control(desktop, dialog, text):
    left, top, right, bottom = control(dialog, text)["rect"]
    desktop.click((left + right) // 2, (top + bottom) // 2)


def pixel(desktop, x, y):
    return tuple(desktop.region_rgb(x, y, 1, 1))


def test_settings_dialog_opens_from_the_menu_and_a_preset_colours_the_window(desktop):
    content = settings({"常用": notepads(range(1, 9))})
    content["TAVO"].update({"color1": "1", "color": "3", "ts": "0"})
    process, main = start(desktop, content)
    dialog = open_settings(desktop, process, main)
    assert dialog["text"] == "后台设置"
    desktop.screenshot(SCREENS_DIR / "settings-options.png")

    click_control(desktop, dialog, "蓝")
    x, y = background_point(main)
    wait_for(lambda: pixel(desktop, x, y) == (136, 205, 235), 10,
             "the window did not turn blue")
    assert desktop.ini_value("TAVO", "color") == "4"
    desktop.screenshot(SCREENS_DIR / "settings-preset-blue.png")
