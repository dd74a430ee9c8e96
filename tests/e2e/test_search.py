"""Type-to-find as a user meets it: typing on the launcher finds an icon of another group, Enter
starts it; a query that finds nothing says so, and Esc gives back the page that was shown."""

from test_launcher import NOTEPAD, controls, settings, start
from zevo_e2e import SCREENS_DIR, caption_id, wait_for

# The accessible items of the search strip: the status line (the query) and the result.
STATUS_ID, RESULT_ID = 1174, 1175

FIRST_GROUP = {n: (f"C:\\apps\\tool{n}.exe", caption) for n, caption in enumerate(
    ["画图", "计算器", "写字板", "命令提示符", "任务管理器", "控制面板"], start=1)}


def search_settings():
    # 记事本 lies in the second group, so finding it means searching beyond the page shown.
    return settings({"常用": FIRST_GROUP,
                     "工具": {3: ("C:\\apps\\other.exe", "其他"), 5: (NOTEPAD, "记事本")}},
                    windows="1")


def shown(desktop, pid):
    _, by_id = controls(desktop, pid)
    return by_id


def result_text(by_id):
    item = by_id.get(RESULT_ID)
    return item["text"] if item else None


def type_text(desktop, text):
    desktop.xdotool("type", "--delay", "80", text)


def test_typing_finds_an_icon_of_another_group_and_enter_starts_it(desktop):
    process, _ = start(desktop, search_settings())
    wait_for(lambda: shown(desktop, process.pid)[caption_id(1)]["text"] == "画图", 10,
             "the first page did not load")

    type_text(desktop, "jsb")
    by_id = wait_for(lambda: (lambda b: b if result_text(b) == "找到 1 个" else None)(
        shown(desktop, process.pid)), 15, "typing jsb did not find one icon")
    assert by_id[caption_id(1)]["text"] == "记事本"
    assert by_id[caption_id(2)]["text"] == ""
    assert by_id[STATUS_ID]["text"] == "查找：jsb"
    desktop.screenshot(SCREENS_DIR / "search_results.png")

    before = desktop.win_pids("notepad.exe")
    desktop.key("Return")
    wait_for(lambda: desktop.win_pids("notepad.exe") - before, 20, "Enter did not start notepad")
    wait_for(lambda: controls(desktop, process.pid)[0]["iconic"], 10,
             "the window was not minimised after the launch")


def test_a_query_without_match_says_so_and_esc_gives_the_page_back(desktop):
    process, _ = start(desktop, search_settings())
    wait_for(lambda: shown(desktop, process.pid)[caption_id(1)]["text"] == "画图", 10,
             "the first page did not load")

    # Chinese typed as characters finds by caption. xdotool types a character outside the
    # keyboard's map through a key it maps for it, and Wine can miss the first such press:
    # what arrived is ended with Esc and the word typed again.
    for _ in range(3):
        type_text(desktop, "计算")
        try:
            by_id = wait_for(lambda: (lambda b: b if b.get(STATUS_ID, {}).get("text") ==
                                      "查找：计算" else None)(shown(desktop, process.pid)),
                             5, "typing 计算 did not reach the search")
            break
        except AssertionError:
            desktop.key("Escape")
    else:
        raise AssertionError("typing 计算 never reached the search")
    assert result_text(by_id) == "找到 1 个"
    assert by_id[caption_id(1)]["text"] == "计算器"

    type_text(desktop, "zzq")
    by_id = wait_for(lambda: (lambda b: b if result_text(b) == "没有找到" else None)(
        shown(desktop, process.pid)), 15, "a query without a match did not say 没有找到")
    assert [by_id[caption_id(s)]["text"] for s in (1, 2, 32)] == ["", "", ""]
    desktop.screenshot(SCREENS_DIR / "search_nothing_found.png")

    desktop.key("Escape")
    by_id = wait_for(lambda: (lambda b: b if RESULT_ID not in b else None)(
        shown(desktop, process.pid)), 15, "Esc did not end the search")
    assert [by_id[caption_id(s)]["text"] for s in (1, 2, 6)] == ["画图", "计算器", "控制面板"]
    assert not desktop.win_pids("notepad.exe")
