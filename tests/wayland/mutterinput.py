#!/usr/bin/python3
"""Pointer and keyboard for tests on GNOME Shell, through org.gnome.Mutter.RemoteDesktop.

  mutterinput.py step...    steps: move X Y | click | key KEYSYM_HEX | sleep MS

Absolute motion would need a screen-cast stream, so "move" throws the pointer into the
bottom-right corner (the top-left one is GNOME's hot corner) and moves relatively from
there; SCREEN=WxH (default 1280x720) gives the corner.
"""
import os
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = SERVICE + ".Session"


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(path, interface, method, args=None, signature=None):
        return bus.call_sync(SERVICE, path, interface, method, GLib.Variant(signature, args) if signature else None,
                             None, Gio.DBusCallFlags.NONE, 5000, None)

    session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession").unpack()[0]
    call(session, SESSION, "Start")
    time.sleep(0.2)
    width, height = (float(v) for v in os.environ.get("SCREEN", "1280x720").split("x"))
    steps, i = sys.argv[1:], 0
    while i < len(steps):
        step = steps[i]
        if step == "move":
            x, y = float(steps[i + 1]), float(steps[i + 2])
            call(session, SESSION, "NotifyPointerMotionRelative", (100000.0, 100000.0), "(dd)")
            time.sleep(0.05)
            call(session, SESSION, "NotifyPointerMotionRelative", (x - (width - 1), y - (height - 1)), "(dd)")
            i += 3
            continue
        if step == "click":
            call(session, SESSION, "NotifyPointerButton", (0x110, True), "(ib)")
            time.sleep(0.05)
            call(session, SESSION, "NotifyPointerButton", (0x110, False), "(ib)")
        elif step == "key":
            keysym = int(steps[i + 1], 16)
            call(session, SESSION, "NotifyKeyboardKeysym", (keysym, True), "(ub)")
            time.sleep(0.03)
            call(session, SESSION, "NotifyKeyboardKeysym", (keysym, False), "(ub)")
            i += 1
        elif step == "sleep":
            time.sleep(float(steps[i + 1]) / 1000)
            i += 1
        else:
            sys.exit("mutterinput: bad step " + step)
        i += 1
    time.sleep(0.1)
    call(session, SESSION, "Stop")


if __name__ == "__main__":
    main()
