"""Global hotkeys, pressed for real (xdotool) while the program runs in its Wine desktop: each
test writes the "HOT" section, starts zevo.exe and watches the programs the keys start or end."""

import time

from zevo_e2e import flatten, press_until, wait_for

NOTEPAD = "notepad.exe"
MINES = "winemine.exe"


def settings(*records, hotkeys_on=True):
    """A settings file with the given records, numbered from 1: each a dict of the record's
    fields by their letter ("m", "c", "p", "b" ...)."""
    tavo = {"windows": "2", "S": "0", "run": "0"}
    if hotkeys_on:
        tavo["yj"] = "1"
    hot = {"ALL": str(len(records))}
    for number, fields in enumerate(records, start=1):
        for letter, value in fields.items():
            hot[f"{number}{letter}"] = value
    return {"TAVO": tavo, "HOT": hot}


def count(desktop, exe):
    return len(desktop.win_pids(exe))


def start(desktop, content):
    desktop.write_ini(content)
    process = desktop.start_zevo()
    desktop.wait_window(pid=process.pid, title="桌面图标Lumo 1.7")
    return process


# The program handles a hotkey message some time after xdotool returns, and nothing outside shows
# when a hotkey was unregistered; this is how long we give it before pressing the next key.
SETTLE = 1.0


def test_ctrl_alt_a_starts_notepad_and_f5_alone_works(desktop):
    start(desktop, settings({"m": "Ctrl+Alt", "c": "65", "p": NOTEPAD},
                            {"m": "", "c": "116", "p": MINES}))

    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, NOTEPAD) == 1,
                "Ctrl+Alt+A did not start notepad")
    desktop.key("F5")
    wait_for(lambda: count(desktop, MINES) == 1, 10, "F5 did not start winemine")
    assert count(desktop, NOTEPAD) == 1


def test_end_process_hotkey_ends_every_running_notepad(desktop):
    start(desktop, settings({"m": "Ctrl+Alt", "c": "75", "p": "notepad", "b": "1"},
                            {"m": "Ctrl+Alt", "c": "65", "p": MINES}))
    for _ in range(3):
        desktop.start_program(NOTEPAD)
    assert count(desktop, NOTEPAD) == 3
    # Registration is known to be done once another hotkey of the same pass works.
    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, MINES) == 1,
                "the hotkeys were not registered")

    desktop.key("ctrl+alt+k")
    wait_for(lambda: count(desktop, NOTEPAD) == 0, 10, "not every notepad was ended")
    assert count(desktop, MINES) == 1, "a process of another name was ended"


def test_suspend_leaves_only_itself_and_a_second_press_brings_the_others_back(desktop):
    start(desktop, settings({"m": "Ctrl+Alt", "c": "65", "p": NOTEPAD},
                            {"m": "Ctrl+Alt", "c": "83", "p": "?", "v": "禁用/启用热键"},
                            {"m": "Ctrl+Alt", "c": "77", "p": MINES}))
    press_until(desktop, "ctrl+alt+m", lambda: count(desktop, MINES) == 1,
                "the hotkeys were not registered")

    desktop.key("ctrl+alt+s")
    time.sleep(SETTLE)
    desktop.key("ctrl+alt+a")
    time.sleep(SETTLE)
    assert count(desktop, NOTEPAD) == 0, "a suspended hotkey still ran"

    desktop.key("ctrl+alt+s")  # itself still works: the others come back 100 ms later
    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, NOTEPAD) >= 1,
                "the second press did not bring the hotkeys back")
    assert count(desktop, NOTEPAD) == 1


def test_nothing_is_registered_until_hotkeys_are_switched_on(desktop):
    content = settings({"m": "Ctrl+Alt", "c": "65", "p": NOTEPAD}, hotkeys_on=False)
    start(desktop, content)
    time.sleep(SETTLE)
    desktop.key("ctrl+alt+a")
    time.sleep(SETTLE)
    assert count(desktop, NOTEPAD) == 0, "a hotkey worked with hotkeys switched off"

    # Switched on from outside, as the settings dialog of another instance would: the running
    # program's registration timer is still checking and picks it up.
    content["TAVO"]["yj"] = "1"
    desktop.write_ini(content)
    press_until(desktop, "ctrl+alt+a", lambda: count(desktop, NOTEPAD) == 1,
                "the hotkeys were not registered once switched on")


def test_paste_text_hotkey_types_its_text_into_the_window_in_front(desktop):
    start(desktop, settings({"m": "Ctrl+Alt", "c": "86", "p": "你好 ZEVO~+(ok){(}1{)}", "a": "1"}))
    notepad = desktop.start_program(NOTEPAD)
    window = desktop.wait_window(pid=notepad.pid, visible=True)
    desktop.probe("focus", "--hwnd", window["hwnd"])

    def typed():
        current = desktop.windows(pid=notepad.pid)[0]
        edits = [c for c in flatten([current]) if c.get("class") == "Edit"]
        return edits and edits[0]["text"]

    # The keys are held while the text is typed; it still arrives as text, not as shortcuts.
    text = press_until(desktop, "ctrl+alt+v", typed, "nothing was typed")
    assert text == "你好 ZEVO\r\nOK(1)"
