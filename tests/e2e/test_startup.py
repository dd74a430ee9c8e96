"""Start-up and shutdown of the real zevo.exe, as a user meets them: the first start, a second
start while one is running, and the two ways of closing."""

from pathlib import Path

from zevo_e2e import (MAIN_CAPTION, MAIN_CLASS, MENU_CLASS, SCREEN_HEIGHT, SCREEN_WIDTH, built_exe,
                      main_window, parse_ini, wait_for)

TWIPS_PER_PIXEL = 15  # at the 96 DPI of Wine's desktop
# The designed place and size, 3615, 1500, 9165 x 5850 twips, in pixels.
DESIGN_RECT = [241, 100, 241 + 611, 100 + 390]


def taskbar_shown(desktop):
    tray = desktop.screen().get("tray")
    return tray and tray[3] > tray[1]


def tray_slots(desktop):
    """Pixels of the first tray icon's slot and of the two slots left of it."""
    x, y = desktop.tray_icon_point()
    return [desktop.region_rgb(x - 5 - 24 * slot, y - 5, 10, 10) for slot in range(3)]


def ini_settled(desktop):
    """Waits until start-up has stopped writing the settings file: the same bytes twice, half a
    second apart."""
    last = [None]

    def unchanged():
        now = desktop.read_ini()
        same = now is not None and now == last[0]
        last[0] = now
        return same

    wait_for(unchanged, 15, "the settings file kept changing", interval=0.5)
    return desktop.read_ini()


def marker_path(desktop) -> Path:
    temps = [p for p in (desktop.prefix / "drive_c" / "users").glob("*/Temp")
             if p.parent.name != "Public"]
    assert len(temps) == 1, temps
    return temps[0] / "tavorin.ini"


def test_a_start_on_an_empty_settings_file_waits_hidden_in_the_tray(desktop):
    # An existing file, even an empty one, is never given the starter settings: every key is
    # absent, and without "S" the window starts hidden in the tray.
    desktop.write_ini("")
    zevo = desktop.start_zevo()

    window = main_window(desktop, zevo.pid)
    assert window["text"] == MAIN_CAPTION
    wait_for(lambda: taskbar_shown(desktop), 15, "no tray icon appeared")
    assert not desktop.windows(pid=zevo.pid, cls=MAIN_CLASS, visible=True), \
        "the window should start hidden in the tray"
    # Exactly one icon: the slot left of the first one is as bare as the one left of that.
    first, second, third = tray_slots(desktop)
    assert first != second and second == third
    # The first start ever opens the project's home page, once.
    wait_for(lambda: len(desktop.probe("ps", "--name", "iexplore.exe")) == 1, 15,
             "the home page was not opened on the first start")

    # The icon is ours: a click on it brings the window, at its designed place and size.
    desktop.click(*desktop.tray_icon_point())
    shown = main_window(desktop, zevo.pid, visible=True)
    assert shown["rect"] == DESIGN_RECT
    assert shown["text"] == MAIN_CAPTION
    assert not zevo.exited()


def test_second_start_with_run_shows_the_first_window_at_230_10_and_exits(desktop):
    desktop.write_ini({"TAVO": {"run": "1"}})
    first = desktop.start_zevo()
    hidden = main_window(desktop, first.pid)
    wait_for(lambda: taskbar_shown(desktop), 15, "the first instance did not reach the tray")
    settings_before = ini_settled(desktop)

    second = desktop.start_zevo()
    wait_for(lambda: second.exited(), 20, "the second instance did not exit")

    mains = desktop.windows(cls=MAIN_CLASS)
    assert [w["pid"] for w in mains] == [first.pid], "only the first instance may remain"
    shown = mains[0]
    assert shown["hwnd"] == hidden["hwnd"] and shown["visible"]
    width = DESIGN_RECT[2] - DESIGN_RECT[0]
    height = DESIGN_RECT[3] - DESIGN_RECT[1]
    assert shown["rect"] == [230, 10, 230 + width, 10 + height], "moved, size unchanged"
    assert desktop.read_ini() == settings_before, "the second start wrote to the settings file"
    assert parse_ini(marker_path(desktop).read_text(encoding="gb18030"))["check"]["value"] == \
        str(hidden["hwnd"])


def test_a_stale_marker_naming_another_programs_window_moves_nothing(desktop):
    desktop.install(built_exe("zevo-e2e-demo.exe"))
    demo = desktop.start_program("zevo-e2e-demo.exe")
    stranger = desktop.wait_window(pid=demo.pid, visible=True)
    marker = marker_path(desktop)
    marker.write_bytes(f"[check]\r\nvalue={stranger['hwnd']}\r\n".encode("gb18030"))
    desktop.write_ini({"TAVO": {"run": "1", "S": "0"}})

    zevo = desktop.start_zevo()
    ours = main_window(desktop, zevo.pid, visible=True)

    assert not zevo.exited()
    assert desktop.windows(pid=demo.pid, visible=True)[0]["rect"] == stranger["rect"]
    wait_for(lambda: parse_ini(marker.read_text(encoding="gb18030"))["check"]["value"]
             == str(ours["hwnd"]), 10, "the marker was not taken over by the new instance")


def test_closing_the_window_saves_its_place_and_the_next_start_restores_it(desktop):
    desktop.write_ini({"TAVO": {"S": "0"}})
    zevo = desktop.start_zevo()
    window = main_window(desktop, zevo.pid, visible=True)
    assert window["rect"] == DESIGN_RECT
    desktop.probe("move", "--hwnd", window["hwnd"], "--x", 300, "--y", 200, "--width", 700,
                  "--height", 450)

    desktop.probe("close", "--hwnd", window["hwnd"])
    wait_for(lambda: zevo.exited(), 20, "the program did not end on close")

    saved = parse_ini(desktop.read_ini())["tavo"]
    assert {key: float(saved[key]) for key in "hwlt"} == {
        "h": 450 * TWIPS_PER_PIXEL, "w": 700 * TWIPS_PER_PIXEL,
        "l": 300 * TWIPS_PER_PIXEL, "t": 200 * TWIPS_PER_PIXEL}

    again = desktop.start_zevo()
    assert main_window(desktop, again.pid, visible=True)["rect"] == [300, 200, 1000, 650]


def test_closing_from_the_tray_menu_does_not_save_the_place(desktop):
    desktop.write_ini("")  # no keys: hidden in the tray
    zevo = desktop.start_zevo()
    window = main_window(desktop, zevo.pid)
    wait_for(lambda: taskbar_shown(desktop), 15, "no tray icon appeared")

    desktop.click(*desktop.tray_icon_point(), button=3)
    menu = desktop.wait_window(cls=MENU_CLASS, visible=True, pid=zevo.pid)
    left, top, right, bottom = menu["rect"]
    assert bottom - top < 80, "the tray menu has three short items"
    # "关闭" is the first of the items.
    desktop.click((left + right) // 2, top + (bottom - top) // 4)
    wait_for(lambda: zevo.exited(), 20, "choosing 关闭 did not end the program")

    assert window["hwnd"] not in [w["hwnd"] for w in desktop.windows(cls=MAIN_CLASS)]
    settings = parse_ini(desktop.read_ini() or "").get("tavo", {})
    assert not {"h", "w", "l", "t"} & settings.keys(), settings
    wait_for(lambda: len(set(tray_slots(desktop))) == 1, 10, "the tray icon stayed behind")
