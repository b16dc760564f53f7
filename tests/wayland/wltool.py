#!/usr/bin/python3
"""Helpers of the Wayland suite.

  wltool.py picture FILE.png     the known picture (see PICTURE below)
  wltool.py cursors DIR          an Xcursor theme "default" whose cursors are transparent
  wltool.py pixel FILE.png X Y   the pixel as rrggbb
  wltool.py run FILE.png X Y0 Y1 RRGGBB   the longest run of that colour in column X, rows Y0..Y1
  wltool.py window TITLE         (sway's tree on stdin) "x y width height" of the shown window TITLE
  wltool.py shot-portal FILE.png a screenshot through the desktop portal, copied to FILE.png
"""
import json
import os
import struct
import subprocess
import sys
import zlib

W, H = 1280, 720
QUADRANTS = [(0xE0, 0x1B, 0x24), (0x33, 0xD1, 0x7A), (0x35, 0x84, 0xE4), (0xF6, 0xD3, 0x2D)]
DOT = (1000, 200, (0x12, 0x34, 0x56))     # one pixel of its own colour in the green quadrant
CHECKER = (200, 500, 64)                  # 64 x 64 pixels, white where x + y is even, else black


def picture_pixel(x, y):
    if (x, y) == DOT[:2]:
        return DOT[2]
    cx, cy, n = CHECKER
    if cx <= x < cx + n and cy <= y < cy + n:
        return (255, 255, 255) if (x + y) % 2 == 0 else (0, 0, 0)
    return QUADRANTS[(1 if x >= W // 2 else 0) + (2 if y >= H // 2 else 0)]


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


def cursors(directory):
    # Headless wlroots draws the pointer into every screenshot; a transparent one keeps
    # the picture's pixels intact.
    image = struct.pack("<9I", 36, 0xFFFD0002, 24, 1, 1, 1, 0, 0, 0) + b"\0\0\0\0"
    data = struct.pack("<4sIII", b"Xcur", 16, 0x10000, 1) + struct.pack("<III", 0xFFFD0002, 24, 28) + image
    folder = os.path.join(directory, "default", "cursors")
    os.makedirs(folder, exist_ok=True)
    for name in ["default", "left_ptr", "crosshair", "cross", "tcross", "pointer", "hand2", "text", "xterm",
                 "arrow", "top_left_arrow"]:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    with open(os.path.join(directory, "default", "index.theme"), "w") as f:
        f.write("[Icon Theme]\nName=default\n")


def read_ppm(path):
    raw = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not raw[pos:pos + 1].isspace():
            pos += 1
        fields.append(raw[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return width, height, raw[pos + 1:]


def shot_portal(target):
    import shutil
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    token = "wltool%d" % os.getpid()
    sender = bus.get_unique_name()[1:].replace(".", "_")
    path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender, token)
    loop = GLib.MainLoop()
    answer = {}

    def response(connection, sender_name, object_path, interface, signal, parameters):
        answer["code"], answer["results"] = parameters.unpack()
        loop.quit()

    bus.signal_subscribe(None, "org.freedesktop.portal.Request", "Response", path, None,
                         Gio.DBusSignalFlags.NONE, response)
    bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                  "org.freedesktop.portal.Screenshot", "Screenshot",
                  GLib.Variant("(sa{sv})", ("", {"handle_token": GLib.Variant("s", token),
                                                 "interactive": GLib.Variant("b", False)})),
                  None, Gio.DBusCallFlags.NONE, 30000, None)
    GLib.timeout_add(20000, loop.quit)
    loop.run()
    if answer.get("code") != 0:
        sys.exit("shot-portal: no screenshot (%s)" % answer.get("code"))
    source = answer["results"]["uri"][len("file://"):]
    shutil.copy(source, target)
    os.remove(source)


def main():
    command = sys.argv[1]
    if command == "picture":
        write_png(sys.argv[2], W, H, picture_pixel)
    elif command == "cursors":
        cursors(sys.argv[2])
    elif command in ("pixel", "run"):
        width, height, data = read_ppm(sys.argv[2])
        at = lambda x, y: "%02x%02x%02x" % tuple(data[3 * (y * width + x):3 * (y * width + x) + 3])
        if command == "pixel":
            print(at(int(sys.argv[3]), int(sys.argv[4])))
        else:
            x, y0, y1, want = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6].lower()
            best = run = 0
            for y in range(max(y0, 0), min(y1, height)):
                run = run + 1 if at(x, y) == want else 0
                best = max(best, run)
            print(best)
    elif command == "window":
        def walk(node):
            if node.get("name") == sys.argv[2] and node.get("visible", True) and node.get("pid"):
                r = node["rect"]
                print(r["x"], r["y"], r["width"], r["height"])
                return True
            return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
        walk(json.load(sys.stdin))
    elif command == "shot-portal":
        shot_portal(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
