"""Files dropped on a Wine window from outside, as a file manager drops them: an XDND source
written with python3-xlib (enter, position, drop, then the selection handed over as
text/uri-list). Wine turns unix paths under the prefix's drive_c into C:\\ paths. Also a writer
of minimal shell-link (.lnk) files, so a test can drop a shortcut made without Windows."""

from __future__ import annotations

import struct
import time
import urllib.parse
from pathlib import Path

from Xlib import X, Xatom, display as xdisplay, protocol

XDND_VERSION = 5


def _atom(d, name: str) -> int:
    return d.intern_atom(name)


def _aware_window(d, window):
    """The window itself or its nearest ancestor that takes XDND drops."""
    aware = _atom(d, "XdndAware")
    while window is not None and window.id != d.screen().root.id:
        prop = window.get_full_property(aware, X.AnyPropertyType)
        if prop is not None:
            return window
        window = window.query_tree().parent
    return None


def _target_at(d, x: int, y: int):
    root = d.screen().root
    window = root
    # Walk down to the deepest child under the point, then back up to an XDND-aware one.
    while True:
        pointer = window.query_pointer()
        child = pointer.child
        if child == X.NONE or child == 0:
            break
        window = child
    return _aware_window(d, window)


def _send(d, target, source, name: str, data: list[int]) -> None:
    event = protocol.event.ClientMessage(
        window=target, client_type=_atom(d, name),
        data=(32, (data + [0] * 5)[:5]))
    target.send_event(event, event_mask=0)
    d.flush()


def drop_files(display_name: str, x: int, y: int, paths: list[Path], timeout: float = 15) -> None:
    """Drags the files from nowhere to the screen point (x, y) and drops them there."""
    d = xdisplay.Display(display_name)
    try:
        root = d.screen().root
        root.warp_pointer(x, y)
        d.sync()
        time.sleep(0.1)  # the pointer query below must see the warp
        target = _target_at(d, x, y)
        if target is None:
            raise AssertionError(f"no XDND-aware window at {x},{y}")
        source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        selection = _atom(d, "XdndSelection")
        uri_list = _atom(d, "text/uri-list")
        copy = _atom(d, "XdndActionCopy")
        source.set_selection_owner(selection, X.CurrentTime)
        payload = "".join("file://" + urllib.parse.quote(str(p)) + "\r\n" for p in paths).encode()

        _send(d, target, source, "XdndEnter", [source.id, XDND_VERSION << 24, uri_list, 0, 0])
        _send(d, target, source, "XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, copy])
        deadline = time.monotonic() + timeout
        status_seen = dropped = finished = False
        while time.monotonic() < deadline and not finished:
            if not d.pending_events():
                time.sleep(0.02)
                if status_seen and not dropped:
                    _send(d, target, source, "XdndDrop", [source.id, 0, X.CurrentTime])
                    dropped = True
                continue
            event = d.next_event()
            if event.type == X.ClientMessage:
                name = d.get_atom_name(event.client_type)
                if name == "XdndStatus":
                    status_seen = True
                elif name == "XdndFinished":
                    finished = True
            elif event.type == X.SelectionRequest:
                requestor = event.requestor
                prop = event.property or event.target
                requestor.change_property(prop, event.target, 8, payload)
                reply = protocol.event.SelectionNotify(
                    time=event.time, requestor=requestor, selection=event.selection,
                    target=event.target, property=prop)
                requestor.send_event(reply, event_mask=0)
                d.flush()
        if not dropped:
            raise AssertionError("the window never answered the drag (no XdndStatus)")
        source.destroy()
        d.flush()
    finally:
        d.close()


def write_lnk(path: Path, target: str, arguments: str = "", working_dir: str = "",
              show: int = 1) -> Path:
    """A shell link to `target` (a Windows path), with only what a link needs to name a file:
    the header and a LinkInfo block with a local base path; and, when given, the arguments and
    the working folder (as Unicode strings) and the show command (1 normal, 3 maximised,
    7 minimised)."""
    has_link_info, has_working_dir, has_arguments, is_unicode = 0x02, 0x10, 0x20, 0x80
    flags = has_link_info
    strings = b""
    if working_dir:
        flags |= has_working_dir
        strings += struct.pack("<H", len(working_dir)) + working_dir.encode("utf-16-le")
    if arguments:
        flags |= has_arguments
        strings += struct.pack("<H", len(arguments)) + arguments.encode("utf-16-le")
    if strings:
        flags |= is_unicode
    header = struct.pack(
        "<I16sIIQQQIiIHHII", 0x4C,
        bytes.fromhex("0114020000000000c000000000000046"),
        flags,
        0x20, 0, 0, 0, 0, 0, show, 0, 0, 0, 0)
    volume = struct.pack("<IIII", 0x11, 3, 0, 0x10) + b"\0"
    base_path = target.encode("gb18030") + b"\0"
    suffix = b"\0"
    header_size = 0x1C
    volume_offset = header_size
    path_offset = volume_offset + len(volume)
    suffix_offset = path_offset + len(base_path)
    size = suffix_offset + len(suffix)
    info = struct.pack("<IIIIIII", size, header_size, 1, volume_offset, path_offset, 0,
                       suffix_offset) + volume + base_path + suffix
    path.write_bytes(header + info + strings + b"\0\0\0\0")
    return path
