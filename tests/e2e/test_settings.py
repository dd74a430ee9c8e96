"""The settings dialog as a user meets it: opened from the window's context menu, its options
clicked, and the main window changing at once; TAVO.INI checked afterwards."""

import subprocess

from launcher_dnd import drop_files
from test_launcher import background_point, notepads, settings, start
from test_startup import taskbar_shown, tray_slots
from zevo_e2e import MENU_CLASS, SCREENS_DIR, dialog_now, flatten, group_button, wait_for
from zevo_e2e import SETTINGS_DIALOG_CLASS as DIALOG_CLASS


def open_settings(desktop, process, main):
    # The context menu of the window's empty area; 设置项IT is above 关于 ZEVO and 高级设置...
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Up", "Up", "Return")
    return dialog_now(desktop, process)


def control(dialog, text):
    """The control showing `text`; the dialog's hidden panels may hold one of the same caption
    (every panel has its 保存), so a visible one comes first."""
    found = [c for c in flatten(dialog["children"]) if c["text"] == text]
    assert found, f"no control {text!r} in the dialog"
    return next((c for c in found if c["visible"]), found[0])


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


def main_of(desktop, process):
    return next(w for w in desktop.windows(pid=process.pid, cls="ZevoMainWindow"))


def test_custom_rgb_without_stored_values_turns_the_window_black(desktop):
    content = settings({"常用": notepads(range(1, 5))})
    content["TAVO"].update({"color1": "1", "color": "1", "ts": "0"})
    process, main = start(desktop, content)
    dialog = open_settings(desktop, process, main)

    click_control(desktop, dialog, "自定义RGB")
    x, y = background_point(main)
    wait_for(lambda: pixel(desktop, x, y) == (0, 0, 0), 10, "the window did not turn black")
    assert [desktop.ini_value("TAVO", key) for key in ("R", "G", "B", "color1")] == [
        "0", "0", "0", "2"]
    dialog = dialog_now(desktop, process)
    boxes = [c["text"] for c in flatten(dialog["children"])
             if c["class"] == "Edit" and c["visible"]]
    assert boxes == ["0", "0", "0"]
    desktop.screenshot(SCREENS_DIR / "settings-custom-rgb.png")


def test_always_on_top_is_stored_and_applied_when_the_dialog_closes(desktop):
    content = settings({"常用": notepads(range(1, 5))})
    content["TAVO"].update({"ts": "0", "wi": "-2"})
    process, main = start(desktop, content)
    dialog = open_settings(desktop, process, main)

    click_control(desktop, dialog, "总在最前")
    wait_for(lambda: desktop.ini_value("TAVO", "wi") == "-1", 10, "wi was not stored")
    assert not main_of(desktop, process)["exstyle"] & WS_EX_TOPMOST, "not before the close"

    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, pid=process.pid), 10,
             "Esc did not close the dialog")
    wait_for(lambda: main_of(desktop, process)["exstyle"] & WS_EX_TOPMOST, 10,
             "the window is not topmost after the dialog closed")


WS_EX_TOPMOST = 0x8
WS_EX_ACCEPTFILES = 0x10
WS_EX_LAYERED = 0x80000


def keys(desktop, *names):
    desktop.xdotool("key", "--delay", "15", *names)


def test_opacity_applied_keeps_dropped_files_and_hotkeys_working(desktop):
    files = desktop.prefix / "drive_c" / "files"
    files.mkdir(parents=True, exist_ok=True)
    report = files / "报告.txt"
    report.write_bytes(b"x")
    content = settings({"常用": notepads([1, 2])})
    # "ts" absent: opening the dialog ticks 透明设置. A hotkey Ctrl+Alt+K starts winemine.
    content["TAVO"].update({"yj": "1"})
    content["HOT"] = {"ALL": "1", "1m": "Ctrl+Alt", "1c": "75", "1p": "winemine.exe"}
    process, main = start(desktop, content)
    dialog = open_settings(desktop, process, main)
    wait_for(lambda: desktop.ini_value("TAVO", "TS") == "1", 10, "opening did not store TS")
    slider = next(c for c in flatten(dialog["children"]) if c["class"] == "msctls_trackbar32")
    assert slider["visible"], "the slider shows while 透明设置 is ticked"

    # The slider to 128 with the keyboard, then 应用.
    left, top, right, bottom = slider["rect"]
    desktop.click(left + 4, (top + bottom) // 2)  # on the thumb at 7: focus, no move
    keys(desktop, "Home", *["Right"] * 121)
    wait_for(lambda: any(c["text"] == "128应用" for c in flatten(dialog_now(
        desktop, process)["children"])), 10, "the apply button does not read 128应用")
    click_control(desktop, dialog_now(desktop, process), "128应用")
    info = desktop.wait_window(title="ZEVO", visible=True, pid=process.pid)
    assert any(c["text"] == "应用成功" for c in flatten(info["children"]))
    desktop.key("Return")
    assert desktop.ini_value("TAVO", "TM") == "128"

    # With "TM" stored, moving the slider applies the opacity at once.
    desktop.click(left + 4, (top + bottom) // 2)
    keys(desktop, "Home", *["Right"] * 121)
    wait_for(lambda: main_of(desktop, process).get("alpha") == 128, 10,
             "the window is not layered at 128")
    style = main_of(desktop, process)["exstyle"]
    assert style & WS_EX_LAYERED and style & WS_EX_ACCEPTFILES, hex(style)
    desktop.screenshot(SCREENS_DIR / "settings-opacity-128.png")

    desktop.key("Escape")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, pid=process.pid), 10,
             "Esc did not close the dialog")
    drop_files(desktop.display, *background_point(main), [report])
    wait_for(lambda: desktop.ini_value("常用", "3") == "C:\\files\\报告.txt", 15,
             "a file dropped after the opacity change was not added")
    before = desktop.win_pids("winemine.exe")
    desktop.key("ctrl+alt+k")
    wait_for(lambda: desktop.win_pids("winemine.exe") - before, 15,
             "the hotkey does nothing after the opacity change")


def test_new_background_picture_is_previewed_stored_and_shown(desktop):
    pictures = desktop.prefix / "drive_c" / "pictures"
    pictures.mkdir(parents=True, exist_ok=True)
    picture = pictures / "stripes.jpg"
    subprocess.run(["convert", "-size", "320x200", "xc:#c83232", "-fill", "#3232c8", "-draw",
                    "rectangle 0,0 160,200", str(picture)], check=True, timeout=60)
    content = settings({"常用": notepads([1])})
    content["TAVO"].update({"ts": "0", "BJ": "0"})
    process, main = start(desktop, content)

    # 新背景图 is the sixth item from the bottom of the window's context menu.
    desktop.click(*background_point(main), button=3)
    desktop.wait_window(cls=MENU_CLASS, visible=True, pid=process.pid)
    desktop.key("Up", "Up", "Up", "Up", "Up", "Up", "Return")
    chooser = desktop.wait_window(title="背景图片", visible=True, pid=process.pid)
    desktop.xdotool("type", "--delay", "20", "C:\\pictures\\stripes.jpg")
    desktop.key("Return")
    question = wait_for(lambda: next((w for w in desktop.windows(pid=process.pid, visible=True)
                                      if w["text"] == "背景图片" and w["hwnd"] != chooser["hwnd"]),
                                     None), 15, "no question after choosing the picture")
    assert any("是否应用背景图" in c["text"] for c in flatten(question["children"]))
    desktop.key("Return")  # Yes
    wait_for(lambda: desktop.ini_value("TAVO", "BJ") == "1", 10, "BJ was not stored")
    assert desktop.ini_value("TAVO", "IM") == "C:\\pictures\\stripes.jpg"
    # The picture lies at the window's top-left corner: blue on the left, red beyond 160 px.
    left, top, _, _ = main_of(desktop, process)["client"]
    wait_for(lambda: pixel(desktop, left + 150, top + 100) == pixel(desktop, left + 20, top + 20)
             and pixel(desktop, left + 200, top + 100) != pixel(desktop, left + 20, top + 20),
             10, "the picture is not shown")
    r, g, b = pixel(desktop, left + 20, top + 190)
    assert b > 150 and r < 100, (r, g, b)
    desktop.screenshot(SCREENS_DIR / "settings-background-picture.png")


def test_tray_mode_hides_on_minimise_and_a_tray_click_brings_it_back(desktop):
    content = settings({"常用": notepads([1, 2])})
    content["TAVO"].update({"ts": "0"})
    process, main = start(desktop, content)
    dialog = open_settings(desktop, process, main)
    click_control(desktop, dialog, "托盘")
    wait_for(lambda: desktop.ini_value("TAVO", "windows") == "3", 10, "windows was not stored")
    assert control(dialog_now(desktop, process), "启动时不显示")["visible"], \
        "启动时不显示 shows in tray mode"
    click_control(desktop, dialog_now(desktop, process), "×")
    wait_for(lambda: not desktop.windows(cls=DIALOG_CLASS, pid=process.pid), 10,
             "the close button did not close the dialog")
    wait_for(lambda: taskbar_shown(desktop), 15, "no tray icon appeared")

    # The caption's minimise button.
    window = main_of(desktop, process)
    left, top, right, _ = window["rect"]
    client_top = window["client"][1]
    desktop.click(right - 45, (top + client_top) // 2)
    wait_for(lambda: not main_of(desktop, process)["visible"], 10,
             "minimising in tray mode did not hide the window")
    slots = tray_slots(desktop)
    assert slots[0] != slots[1] and slots[1] == slots[2], "exactly one tray icon"

    desktop.click(*desktop.tray_icon_point())
    wait_for(lambda: main_of(desktop, process)["visible"]
             and not main_of(desktop, process)["iconic"], 10,
             "a tray click did not bring the window back")


def test_at_150_percent_scaling_the_dialog_and_the_window_keep_their_twips(desktop):
    # 144 DPI, as on a laptop at 150 %: the prefix's display scaling, set before the start.
    from zevo_e2e import run_to_files
    result = run_to_files(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v",
                           "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f"], timeout=60,
                          cwd=desktop.root, env=desktop.wine_env())
    assert result.returncode == 0, result.stderr.decode(errors="replace")
    content = settings({"常用": notepads(range(1, 9)), "游戏": {}})
    content["TAVO"].update({"ts": "0", "color1": "1", "color": "4"})
    process, main = start(desktop, content)
    def px(twips):  # the program's rounding: halves away from zero
        return int(twips * 144 / 1440 + 0.5)

    left, top, right, bottom = main["rect"]
    assert right - left == px(9165), main["rect"]
    button = group_button(main["children"], "常用")
    assert button, "the group button 常用 is not shown"
    assert button["rect"][3] - button["rect"][1] == px(120 + 375) - px(120), button["rect"]
    dialog = open_settings(desktop, process, main)
    assert dialog["rect"][2] - dialog["rect"][0] == px(6075), dialog["rect"]
    box = control(dialog, "总在最前")
    assert box["rect"][1] - dialog["rect"][1] == px(80 + 2040), box["rect"]
    desktop.screenshot(SCREENS_DIR / "settings-144dpi.png")
