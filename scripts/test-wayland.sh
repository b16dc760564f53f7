#!/usr/bin/env bash
# The picker on a real Wayland desktop: headless sway with the desktop portal, driven as
# a user would (tests/wayland/sway-suite.sh). Run as root after the build (scripts/test.sh):
# installs the sway stack when missing, makes an unprivileged user (sway refuses root)
# and runs the suite as that user in a session bus of its own.
# Usage: scripts/test-wayland.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
[ "$(id -u)" = 0 ] || { echo "test-wayland: run as root (it makes the test user)" >&2; exit 2; }
[ -x "$BUILD/gui/huevane" ] || { echo "test-wayland: $BUILD/gui/huevane is not built" >&2; exit 2; }

packages=(dbus-daemon dbus-bin sway grim wtype slurp pipewire xdg-desktop-portal xdg-desktop-portal-wlr
          xdg-desktop-portal-gtk qt6-wayland libwayland-dev libwayland-bin python3 imagemagick)
"$PWD/scripts/setup.sh" "${packages[@]}"

USER_NAME=huevane-wl
id "$USER_NAME" > /dev/null 2>&1 || useradd -m -s /bin/bash "$USER_NAME"
OUT=$(mktemp -d /tmp/huevane-wayland.XXXXXX)
mkdir -p "$OUT/bin" "$OUT/run" "$OUT/home" "$OUT/log"
# Everything the user runs lies where it can read it.
cp "$BUILD/gui/huevane" "$OUT/bin/"
cp -r tests/wayland "$OUT/suite"
wayland-scanner client-header tests/wayland/wlr-virtual-pointer-unstable-v1.xml "$OUT/bin/wlr-virtual-pointer-unstable-v1-client-protocol.h"
wayland-scanner private-code tests/wayland/wlr-virtual-pointer-unstable-v1.xml "$OUT/bin/wlr-virtual-pointer-protocol.c"
cc -O2 -Wall -Wextra -I"$OUT/bin" tests/wayland/vpointer.c "$OUT/bin/wlr-virtual-pointer-protocol.c" \
  -o "$OUT/bin/vpointer" $(pkg-config --cflags --libs wayland-client)
# portal-wlr's fixed output file, left by another user, would make every Screenshot fail.
[ -e /tmp/out.png ] && [ "$(stat -c %U /tmp/out.png)" != "$USER_NAME" ] && rm -f /tmp/out.png
chown -R "$USER_NAME:" "$OUT"
chmod 700 "$OUT/run"
chmod 755 "$OUT"

status=0
setpriv --reuid="$USER_NAME" --regid="$USER_NAME" --init-groups \
  env -i HOME="$OUT/home" USER="$USER_NAME" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$OUT/run" OUT="$OUT" BIN="$OUT/bin" HERE="$OUT/suite" \
  dbus-run-session -- bash "$OUT/suite/sway-suite.sh" 2> "$OUT/log/stderr.txt" | tee "$OUT/log/results.txt" \
  | grep --line-buffered -E '^(ok|not ok|info) - |failed$' || true
grep -q '^0 failed$' "$OUT/log/results.txt" || status=1
echo "test-wayland: logs and pictures in $OUT/log"
exit $status
