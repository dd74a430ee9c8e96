"""The launcher from the keyboard, as a user without a mouse meets it: arrows move a frame over
the icons, a screen reader hears which icon has the focus, Ctrl+2 shows the second group,
PageDown the next page, and Enter starts the icon under the frame."""

import subprocess

from test_launcher import controls, notepads, settings, start
from zevo_e2e import SCREENS_DIR, caption_id, slot_id, wait_for

HELP_DIR = SCREENS_DIR / "help"


def focused_cells(desktop, pid):
    _, by_id = controls(desktop, pid)
    return [c for c in by_id.values() if c.get("focused")]


def focus_on(desktop, pid, slot):
    """The cell the accessible object reports as focused, once it is `slot`."""
    def found():
        cells = focused_cells(desktop, pid)
        return cells[0] if [c["id"] for c in cells] == [slot_id(slot)] else None
    return wait_for(found, 10, f"slot {slot} does not report the keyboard focus: "
                               f"{[c['id'] for c in focused_cells(desktop, pid)]}")


def test_arrows_group_keys_and_enter_drive_the_launcher(desktop):
    groups = {"常用": notepads(range(1, 41)),
              "游戏": {1: ("C:\\windows\\winhlp32.exe", "帮助")}}
    process, _ = start(desktop, settings(groups, windows="2"))
    wait_for(lambda: controls(desktop, process.pid)[1][caption_id(1)]["text"] == "记事本1", 10,
             "captions did not load")

    # The first arrow shows the focus on the first icon, the second moves it.
    desktop.key("Right")
    focus_on(desktop, process.pid, 1)
    desktop.key("Right")
    desktop.key("Down")
    cell = focus_on(desktop, process.pid, 10)
    assert cell["text"] == "记事本10"
    assert cell["description"] == "组：常用，目标：C:\\windows\\notepad.exe"
    HELP_DIR.mkdir(parents=True, exist_ok=True)
    desktop.screenshot(SCREENS_DIR / "keyboard_focus.png")
    # The help page's picture: the window alone, with the frame on the tenth icon.
    left, top, right, bottom = controls(desktop, process.pid)[0]["rect"]
    subprocess.run(["convert", str(SCREENS_DIR / "keyboard_focus.png"), "-crop",
                    f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    str(HELP_DIR / "keyboard.png")], check=True, timeout=30)

    # Ctrl+2: the second group's page, its name in the caption; the focus on its first icon.
    desktop.key("ctrl+2")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "游戏", 10,
             "Ctrl+2 did not show the second group")
    assert controls(desktop, process.pid)[1][caption_id(1)]["text"] == "帮助"
    cell = focus_on(desktop, process.pid, 1)
    assert cell["description"] == "组：游戏，目标：C:\\windows\\winhlp32.exe"

    # Ctrl+Tab wraps round to the first group; PageDown turns to page 1 and keeps the slot.
    desktop.key("ctrl+Tab")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "常用", 10,
             "Ctrl+Tab did not come back to the first group")
    desktop.key("Right")
    desktop.key("Next")
    wait_for(lambda: controls(desktop, process.pid)[0]["text"] == "常用/1", 10,
             "PageDown did not open page 1")
    assert controls(desktop, process.pid)[1][caption_id(2)]["text"] == "记事本34"
    focus_on(desktop, process.pid, 2)

    # Enter starts the focused icon, record 34, as a click on it would.
    before = desktop.win_pids("notepad.exe")
    desktop.key("Return")
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "Enter did not start notepad")
