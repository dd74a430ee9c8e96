"""A new user's first minutes: the installer, the first start in an empty folder, the picture of
web-address icons, and the window coming back where it was left."""

import shutil

from zevo_e2e import (BUILD_DIR, MAIN_CLASS, REPO, SCREENS_DIR, E2EError, caption_id, centre,
                      flatten, main_window, run_to_files, skip_first_run_page, slot_id, wait_for)

WM_SYSCOMMAND, SC_MINIMIZE = 0x0112, 0xF020
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEVO"
PROGRAM_FILES = REPO / "src" / "win32" / "app" / "files"
GLOBE_BLUE = (0x1E, 0x6F, 0xD9)


def controls_by_id(desktop, pid):
    window = desktop.windows(pid=pid, cls=MAIN_CLASS)[0]
    return window, {c["id"]: c for c in flatten(window["children"])}


def first_caption(desktop, pid):
    _, by_id = controls_by_id(desktop, pid)
    return by_id.get(caption_id(1), {}).get("text")


def wine(desktop, *args, timeout=120):
    return run_to_files(["wine", *args], timeout=timeout, cwd=desktop.root,
                        env=desktop.wine_env())


def user_folder(desktop):
    users = [p for p in (desktop.prefix / "drive_c" / "users").iterdir()
             if p.name != "Public" and p.is_dir() and not p.is_symlink()]
    assert len(users) == 1, users
    return users[0]


def test_first_start_in_an_empty_folder_shows_the_starter_group_and_a_click_starts_it(desktop):
    assert desktop.read_ini() is None
    zevo = desktop.start_zevo()

    main_window(desktop, zevo.pid, visible=True)
    wait_for(lambda: first_caption(desktop, zevo.pid) == "记事本", 15,
             "the first icon of the starter group is not 记事本")
    assert desktop.ini_value("组名", "1") == "常用"
    assert desktop.ini_value("常用", "1").lower() == "c:\\windows\\system32\\notepad.exe"
    assert desktop.ini_value("TAVO", "windows") == "1"
    assert desktop.ini_value("TAVO", "so") == "1"
    # The home page of the first start is the help page beside the program (none is installed
    # here, so only the attempt is seen: the browser was started).
    wait_for(lambda: desktop.probe("ps", "--name", "iexplore.exe"), 15,
             "the first start did not open the help page")
    window, by_id = controls_by_id(desktop, zevo.pid)
    desktop.screenshot(SCREENS_DIR / "first_start_starter_group.png")
    # The browser opened minimised, but bring our window to the front for the click.
    desktop.probe("focus", "--hwnd", window["hwnd"])

    before = desktop.win_pids("notepad.exe")
    desktop.click(*centre(by_id[slot_id(1)]))
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "notepad did not start")
    wait_for(lambda: controls_by_id(desktop, zevo.pid)[0]["iconic"], 10,
             "the window was not minimised after the launch")


def test_a_web_address_icon_shows_the_globe_we_ship(desktop):
    shutil.copytree(PROGRAM_FILES, desktop.program_dir, dirs_exist_ok=True)
    skip_first_run_page(desktop)
    desktop.write_ini({
        "TAVO": {"S": "0", "windows": "2", "so": "0", "ZEVO": "0", "ZEVO1": "0", "ZEVO2": "0"},
        "统计": {"b": "1"}, "组名": {"1": "网址"},
        "网址": {"1": "http://www.example.com/", "1m": "示例网站", "1g": "ico\\1.ico", "1e": "1",
                 "count": "1"},
    })
    zevo = desktop.start_zevo()
    main_window(desktop, zevo.pid, visible=True)
    wait_for(lambda: first_caption(desktop, zevo.pid) == "示例网站", 15, "the icon did not load")
    _, by_id = controls_by_id(desktop, zevo.pid)
    left, top, right, bottom = by_id[slot_id(1)]["rect"]

    def globe_blue_pixels():
        rgb = desktop.region_rgb(left, top, right - left, bottom - top)
        pixels = [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]
        return sum(1 for p in pixels if all(abs(a - b) < 40 for a, b in zip(p, GLOBE_BLUE)))

    wait_for(lambda: globe_blue_pixels() > 100, 10, "the slot does not show the blue globe")
    desktop.screenshot(SCREENS_DIR / "web_address_icon.png")


def test_minimise_close_and_start_again_comes_back_at_the_restored_place(desktop):
    skip_first_run_page(desktop)
    desktop.write_ini({"TAVO": {"S": "0", "windows": "2", "so": "0"}})
    zevo = desktop.start_zevo()
    window = main_window(desktop, zevo.pid, visible=True)
    desktop.probe("move", "--hwnd", window["hwnd"], "--x", 300, "--y", 200, "--width", 700,
                  "--height", 450)
    desktop.probe("post", "--hwnd", window["hwnd"], "--msg", WM_SYSCOMMAND, "--wparam",
                  SC_MINIMIZE)
    wait_for(lambda: controls_by_id(desktop, zevo.pid)[0]["iconic"], 10, "not minimised")

    desktop.probe("close", "--hwnd", window["hwnd"])
    wait_for(lambda: zevo.exited(), 20, "the program did not end on close")
    assert {key: float(desktop.ini_value("TAVO", key)) for key in "hwlt"} == {
        "h": 450 * 15, "w": 700 * 15, "l": 300 * 15, "t": 200 * 15}

    again = desktop.start_zevo()
    assert main_window(desktop, again.pid, visible=True)["rect"] == [300, 200, 1000, 650]


def test_the_installer_installs_for_the_user_starts_from_the_start_menu_and_uninstalls(
        desktop, tmp_path):
    built = run_to_files([str(REPO / "scripts" / "package.sh"), str(BUILD_DIR),
                          str(tmp_path / "package")], timeout=300)
    assert built.returncode == 0, built.stderr.decode(errors="replace")
    setup = next((tmp_path / "package").glob("ZEVO-*-setup.exe"))
    shutil.copy2(setup, desktop.prefix / "drive_c" / "zevo-setup.exe")

    installed = wine(desktop, "C:\\zevo-setup.exe", "/S")
    assert installed.returncode == 0, installed.stderr.decode(errors="replace")
    user = user_folder(desktop)
    folder = user / "AppData" / "Local" / "Programs" / "ZEVO"
    for name in ("zevo.exe", "zevo-ini.exe", "Run.wav", "ico/1.ico", "help/index.html",
                 "说明.txt", "uninstall.exe"):
        assert (folder / name).is_file(), f"{name} was not installed"
    assert not (folder / "TAVO.INI").exists()
    registered = wine(desktop, "reg", "query", UNINSTALL_KEY, "/v", "UninstallString")
    assert registered.returncode == 0 and b"uninstall.exe" in registered.stdout
    menu = user / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" / "Programs"
    shortcut = menu / "ZEVO" / "ZEVO.lnk"
    assert shortcut.is_file()
    assert not (menu / "Startup" / "ZEVO.lnk").exists(), "开机启动 is off unless chosen"

    # Started the way a user starts it: the Start-menu shortcut, through the shell.
    windows_path = "C:\\users\\" + user.name + "\\" + str(shortcut.relative_to(user)).replace(
        "/", "\\")
    skip_first_run_page(desktop)
    started = wine(desktop, "start", windows_path, timeout=60)
    assert started.returncode == 0, started.stderr.decode(errors="replace")
    window = wait_for(lambda: (desktop.windows(cls=MAIN_CLASS, visible=True) or [None])[0], 30,
                      "ZEVO did not start from the Start menu")
    pid = window["pid"]
    wait_for(lambda: first_caption(desktop, pid) == "记事本", 15, "no starter group")
    assert (folder / "TAVO.INI").is_file(), "the starter file goes beside the installed program"
    desktop.screenshot(SCREENS_DIR / "installed_first_start.png")

    _, by_id = controls_by_id(desktop, pid)
    before = desktop.win_pids("notepad.exe")
    desktop.click(*centre(by_id[slot_id(1)]))
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "notepad did not start")
    desktop.probe("close", "--hwnd", window["hwnd"])
    wait_for(lambda: not desktop.win_pids("zevo.exe"), 20, "ZEVO did not end")

    # The uninstaller copies itself away and runs from there: wait for its work to show.
    uninstalled = wine(desktop, str(folder / "uninstall.exe").replace(
        str(desktop.prefix / "drive_c"), "C:").replace("/", "\\"), "/S")
    assert uninstalled.returncode == 0, uninstalled.stderr.decode(errors="replace")
    wait_for(lambda: not (folder / "uninstall.exe").exists(), 30, "the uninstaller did not run")
    wait_for(lambda: not (folder / "zevo.exe").exists(), 30, "zevo.exe was not removed")
    for name in ("zevo-ini.exe", "Run.wav", "ico", "help", "说明.txt"):
        assert not (folder / name).exists(), f"{name} was not removed"
    assert (folder / "TAVO.INI").is_file(), "the settings file is kept unless asked"
    wait_for(lambda: not (menu / "ZEVO").exists(), 10, "the Start-menu entries stayed")
    wait_for(lambda: wine(desktop, "reg", "query", UNINSTALL_KEY).returncode != 0, 10,
             "the uninstall entry was not removed")
    assert (folder / "TAVO.INI").is_file() and not (folder / "uninstall.exe").exists()
