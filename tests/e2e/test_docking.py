"""Docking at the screen edge and proportional scaling as a user meets them: in the hide run
state the window slides up out of sight leaving a strip, comes back when the pointer touches the
strip and hides again when it leaves; with 比例缩小 on, a narrower window has narrower spacing."""

import time

from test_launcher import controls, notepads, settings, slot_id, start
from zevo_e2e import SCREENS_DIR, wait_for


def hidden_at_top(rect):
    # A strip of 25 twips stays on the screen: 2 pixels at 96 DPI.
    _, top, _, bottom = rect
    return top < 0 and 1 <= bottom <= 4


def revealed_at_top(rect):
    # 10 twips above the screen's edge: 1 pixel at 96 DPI.
    return -2 <= rect[1] <= 0


def main_rect(desktop, pid):
    return controls(desktop, pid)[0]["rect"]


def test_hide_state_docks_at_the_top_and_the_strip_brings_the_window_back(desktop):
    process, _ = start(desktop, settings({"常用": notepads([1, 2, 3]), "游戏": {}}, windows="4"))
    shown = time.monotonic()
    desktop.xdotool("mousemove", "--sync", 640, 700)  # well away from the window
    rect = wait_for(lambda: (lambda r: r if hidden_at_top(r) else None)(
        main_rect(desktop, process.pid)), 10, "the window did not hide at the top")
    print(f"hidden {time.monotonic() - shown:.2f} s after the window was first seen: {rect}")
    desktop.screenshot(SCREENS_DIR / "docking_hidden.png")

    centre_x = (rect[0] + rect[2]) // 2
    desktop.xdotool("mousemove", "--sync", centre_x, 0)
    wait_for(lambda: revealed_at_top(main_rect(desktop, process.pid)), 5,
             "the pointer on the strip did not reveal the window")
    desktop.screenshot(SCREENS_DIR / "docking_revealed.png")

    desktop.xdotool("mousemove", "--sync", centre_x, 700)
    wait_for(lambda: hidden_at_top(main_rect(desktop, process.pid)), 5,
             "the window did not hide again when the pointer left")


def test_proportional_scaling_moves_slot_eight_with_the_window_width(desktop):
    content = settings({"常用": notepads(range(1, 9)), "游戏": {}})
    content["TAVO"]["BAK"] = "1"
    process, _ = start(desktop, content)
    main, by_id = controls(desktop, process.pid)
    left, top, right, bottom = main["rect"]
    client_width = main["client"][2] - main["client"][0]
    slot_left = by_id[slot_id(8)]["rect"][0] - main["client"][0]
    assert slot_left > 0

    # Half the inner width, rounded up, is 50 % exactly.
    half = (client_width + 1) // 2
    desktop.probe("move", "--hwnd", str(main["hwnd"]), "--x", str(left), "--y", str(top),
                  "--width", str(right - left - client_width + half),
                  "--height", str(bottom - top))

    def slot_eight_left():
        m, ids = controls(desktop, process.pid)
        return ids[slot_id(8)]["rect"][0] - m["client"][0]

    wait_for(lambda: abs(slot_eight_left() - slot_left / 2) <= 1, 10,
             f"slot 8 is not at half its left edge {slot_left}: {slot_eight_left()}")
    desktop.screenshot(SCREENS_DIR / "scaling_half_width.png")
