"""The harness itself, on a small demo window of ours: if these fail, a failure in the launcher's
scenarios says nothing about the launcher."""

from zevo_e2e import built_exe, flatten, wait_for

DEMO_TITLE = "演示窗口"


def start_demo(desktop, *args):
    desktop.install(built_exe("zevo-e2e-demo.exe"))
    process = desktop.start_program("zevo-e2e-demo.exe", *args)
    window = desktop.wait_window(pid=process.pid, title=DEMO_TITLE, visible=True)
    return process, window


def demo_log(desktop):
    path = desktop.program_dir / "demo.log"
    return path.read_text().splitlines() if path.exists() else []


def control(window, control_id):
    return next(c for c in flatten([window]) if c["id"] == control_id and c is not window)


def test_probe_reports_the_window_tree_in_screen_coordinates(desktop):
    process, window = start_demo(desktop)

    assert window["class"] == "ZevoE2eDemo"
    assert window["pid"] == process.pid
    assert window["rect"] == [100, 100, 500, 360]
    left, top, right, bottom = window["client"]
    assert 100 < left < right < 500 and 100 < top < bottom < 360
    children = {c["id"]: c for c in window["children"]}
    assert children[101]["text"] == "记录" and children[101]["class"] == "Button"
    assert children[102]["check"] == 0
    assert "check" not in children[101], "a push button has no check state"
    assert children[103]["class"] == "Edit"
    # Child rectangles are on the screen too, offset by the client origin.
    assert children[101]["rect"][:2] == [left + 20, top + 20]


def test_probe_drives_controls_commands_and_placement(desktop):
    _, window = start_demo(desktop)
    hwnd = window["hwnd"]

    desktop.probe("click", "--parent", hwnd, "--text", "记录")
    desktop.probe("command", "--hwnd", hwnd, "--id", 300)
    desktop.probe("click", "--parent", hwnd, "--id", 102)
    desktop.probe("settext", "--parent", hwnd, "--id", 103, "--value", "C:\\工具\\程序.exe")

    wait_for(lambda: demo_log(desktop) == ["clicked", "command 300"], 10,
             f"button click and command not seen, log: {demo_log(desktop)}")
    after = desktop.windows(title=DEMO_TITLE)[0]
    assert control(after, 102)["check"] == 1
    assert control(after, 103)["text"] == "C:\\工具\\程序.exe"

    desktop.probe("move", "--hwnd", hwnd, "--x", 300, "--y", 200)
    assert desktop.windows(title=DEMO_TITLE)[0]["rect"] == [300, 200, 700, 460]
    desktop.probe("move", "--hwnd", hwnd, "--x", 10, "--y", 20, "--width", 500, "--height", 300)
    assert desktop.windows(title=DEMO_TITLE)[0]["rect"] == [10, 20, 510, 320]

    desktop.probe("close", "--hwnd", hwnd)
    wait_for(lambda: not desktop.windows(title=DEMO_TITLE), 10, "window did not close")
    assert demo_log(desktop)[-1] == "closed"


def test_probe_fails_clearly_on_a_missing_window_or_a_timeout(desktop):
    missing = desktop.probe_raw("close", "--hwnd", 123456789)
    assert missing.returncode == 1 and b"no such window" in missing.stderr
    timed_out = desktop.probe_raw("wait", "--title", "没有这个窗口", "--timeout", "0.3")
    assert timed_out.returncode == 1
    bad = desktop.probe_raw("frobnicate")
    assert bad.returncode == 2


def test_real_keys_reach_the_foreground_window(desktop):
    _, window = start_demo(desktop)
    # A click on the caption makes it the foreground window, as a user would.
    left, top, right, _ = window["rect"]
    desktop.click((left + right) // 2, top + 10)
    wait_for(lambda: desktop.screen().get("foreground") == window["hwnd"], 10,
             "demo window did not come to the foreground")
    desktop.key("F5")
    wait_for(lambda: "key 116" in demo_log(desktop), 10,
             f"F5 did not arrive, log: {demo_log(desktop)}")


def test_a_click_on_the_tray_icon_reaches_its_owner(desktop):
    start_demo(desktop, "tray")
    wait_for(lambda: desktop.screen()["tray"][3] > desktop.screen()["tray"][1], 10,
             "the taskbar did not appear with the tray icon")
    desktop.click(*desktop.tray_icon_point())
    wait_for(lambda: "tray click" in demo_log(desktop), 10,
             f"tray click not delivered, log: {demo_log(desktop)}")


def test_chinese_text_is_drawn_with_real_glyphs(desktop):
    _, window = start_demo(desktop)
    left, top = window["client"][:2]

    def cell(x):
        return desktop.region_rgb(left + x, top + 160, 28, 30)

    def has_ink(pixels):
        return any(pixels[i] < 64 and pixels[i + 1] < 64 and pixels[i + 2] < 64
                   for i in range(0, len(pixels), 3))

    first = wait_for(lambda: (lambda p: p if has_ink(p) else None)(cell(20)), 10,
                     "nothing drawn where 桌 should be")
    second = cell(60)
    assert has_ink(second)
    # A missing font draws every character as the same box.
    assert first != second, "桌 and 面 look alike: CJK glyphs are missing"


ROLE_PUSHBUTTON, ROLE_STATICTEXT = 0x2B, 0x29  # ROLE_SYSTEM_* of oleacc.h


def test_probe_lists_the_parts_a_window_draws_itself_after_its_child_windows(desktop):
    process, window = start_demo(desktop)
    # The demo's own description of what it draws, in client pixels.
    expected = {
        201: ("图块甲", ROLE_PUSHBUTTON, True, (280, 20, 360, 52)),
        202: ("图块乙", ROLE_STATICTEXT, True, (280, 70, 360, 102)),
        203: ("图块丙", ROLE_PUSHBUTTON, False, (280, 120, 360, 152)),
    }

    def check(window):
        children = window["children"]
        assert [c["class"] for c in children[-3:]] == ["(windowless)"] * 3
        assert all(c["hwnd"] != 0 for c in children[:-3]), "drawn parts come after the windows"
        left, top, right, bottom = window["client"]
        for part, (part_id, (name, role, visible, (x0, y0, x1, y1))) in zip(
                children[-3:], expected.items()):
            assert (part["id"], part["text"], part["role"], part["visible"]) == (
                part_id, name, role, visible)
            assert part["rect"] == [left + x0, top + y0, left + x1, top + y1]
            assert left <= part["rect"][0] < part["rect"][2] <= right
            assert top <= part["rect"][1] < part["rect"][3] <= bottom
            assert part["hwnd"] == 0 and part["pid"] == process.pid
            assert part["enabled"] is True and part["children"] == []
        # Only our own windows are asked: the system's controls keep their plain entries.
        assert all(c["children"] == [] for c in children[:-3])

    check(window)
    # Places are read when asked, in screen pixels: they follow the window.
    desktop.probe("move", "--hwnd", window["hwnd"], "--x", 300, "--y", 200)
    moved = desktop.windows(title=DEMO_TITLE)[0]
    assert moved["client"][:2] != window["client"][:2]
    check(moved)
