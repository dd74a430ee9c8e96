"""Scheduled tasks of the real zevo.exe in its Wine desktop: each test writes the "JH" section
directly (the task window comes later), starts the program and watches what a user would see:
the programs started, the reminder and countdown windows, the settings file afterwards."""

import re
import time

from zevo_e2e import wait_for

NOTEPAD = "notepad.exe"
MAIN_TITLE = "桌面图标Lumo 1.7"


def settings(*tasks):
    """A settings file with the given tasks, numbered from 1: each a dict of the task's values by
    their letters ("p", "t", "ms" ...). The window starts shown, as a single instance."""
    jh = {"ALL": str(len(tasks))}
    for number, values in enumerate(tasks, start=1):
        for letters, value in values.items():
            jh[f"{number}{letters}"] = value
    return {"TAVO": {"windows": "2", "S": "0", "run": "0"}, "JH": jh}


def start(desktop, *tasks):
    desktop.write_ini(settings(*tasks))
    process = desktop.start_zevo()
    desktop.wait_window(pid=process.pid, title=MAIN_TITLE)
    return process


def notepads(desktop):
    return len(desktop.win_pids(NOTEPAD))


def this_minute():
    """The current "hh:mm", with at least twenty seconds of the minute left for start-up (Wine
    on a busy machine can take several seconds to bring the program up)."""
    now = time.localtime()
    if now.tm_sec > 40:
        time.sleep(61 - now.tm_sec)
        now = time.localtime()
    return time.strftime("%H:%M", now)


def after_startup(seconds, **values):
    """A task that comes due `seconds` after the program started."""
    return {"m": "任务", "t": "00:00", "r": "1", "ms": "5", "ST": str(seconds), "ws": "1",
            **values}


def window_of_class(desktop, pid, cls):
    found = desktop.windows(pid=pid, cls=cls, visible=True)
    return found[0] if found else None


def child(window, cls):
    return next((c for c in window["children"] if c["class"] == cls), None)


def resting_rect(desktop, pid, cls, timeout=20):
    """The window's rectangle once it stays put: a shake moves the window every 40 ms for about
    1.3 s, so a place that every read over two seconds agrees on is where it rests."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        window = window_of_class(desktop, pid, cls)
        rect = window["rect"] if window else None
        now = time.monotonic()
        if rect != last:
            last, since = rect, now
        elif rect and now - since >= 2.0:
            return rect
        time.sleep(0.1)
    raise AssertionError(f"the {cls} window did not come to rest in {timeout} s")


def test_a_task_for_the_current_minute_starts_notepad_once_and_disables_itself(desktop):
    zevo = start(desktop, {"p": NOTEPAD, "m": "记事本", "t": this_minute(), "r": "1", "ms": "2",
                           "ws": "1", "de": "0"})
    wait_for(lambda: notepads(desktop) == 1, 20, "the task did not start notepad")
    # Run once, then disabled: the record stays, only its enabled flag is gone.
    wait_for(lambda: desktop.ini_value("JH", "1r") is None, 10, "the task was not disabled")
    assert desktop.ini_value("JH", "1p") == NOTEPAD
    time.sleep(3)
    assert notepads(desktop) == 1
    assert not zevo.exited()


def test_an_interval_task_repeats_its_count_of_times(desktop):
    start(desktop, after_startup(1, p=NOTEPAD, sj="2", qs="3", sb="0"))
    wait_for(lambda: notepads(desktop) >= 1, 20, "the interval task did not make its first run")
    wait_for(lambda: notepads(desktop) == 3, 20,
             f"the task did not repeat: {notepads(desktop)} notepad(s)")
    time.sleep(5)
    assert notepads(desktop) == 3, "the task ran more often than its count"


def test_reminders_show_their_window_and_a_second_one_adds_the_history(desktop):
    # The second reminder comes well after the first, so a slow start cannot make the first
    # window show the second text already.
    zevo = start(desktop, after_startup(1, p="+", wz="第一条提醒"),
                 after_startup(12, p="+", wz="第二条提醒"))
    first = wait_for(lambda: window_of_class(desktop, zevo.pid, "ZevoReminder"), 20,
                     "the reminder window did not appear")
    assert re.fullmatch(r"文字提醒  \d\d:\d\d", first["text"]), first["text"]
    assert child(first, "Static")["text"] == "第一条提醒"
    assert not child(first, "ListBox")["visible"], "one reminder shows no history"
    assert first["exstyle"] & 0x8, "the reminder window is topmost"
    # The first text shakes the window too: its place is read once that shake is over.
    rest = resting_rect(desktop, zevo.pid, "ZevoReminder")

    def history_shown():
        window = window_of_class(desktop, zevo.pid, "ZevoReminder")
        if window and child(window, "Static")["text"] == "第二条提醒":
            return window if child(window, "ListBox")["visible"] else None
        return None

    second = wait_for(history_shown, 30, "the second reminder did not show the history")
    assert re.fullmatch(r"文字提醒  \d\d:\d\d", second["text"]), second["text"]
    # The window shook and came back to where it was.
    assert resting_rect(desktop, zevo.pid, "ZevoReminder") == rest


def test_a_power_task_counts_down_and_cancel_stops_it(desktop):
    zevo = start(desktop, after_startup(1, p="*", m="系统关机", gj="30"))
    countdown = wait_for(lambda: window_of_class(desktop, zevo.pid, "ZevoCountdown"), 20,
                         "the countdown window did not appear")
    assert countdown["text"] == "倒计时关机"
    assert countdown["exstyle"] & 0x8, "the countdown window is topmost"
    number = child(countdown, "Static")
    assert number["text"] in {str(n) for n in range(25, 31)}
    wait_for(lambda: child(window_of_class(desktop, zevo.pid, "ZevoCountdown"), "Static")["text"]
             != number["text"], 5, "the count did not go down")

    desktop.probe("click", "--parent", countdown["hwnd"], "--text", "取消")
    wait_for(lambda: not desktop.windows(pid=zevo.pid, cls="ZevoCountdown"), 10,
             "取消 did not close the countdown window")
    time.sleep(3)
    assert not zevo.exited(), "nothing may shut down after 取消"
    assert desktop.windows(pid=zevo.pid, title=MAIN_TITLE)
