#!/usr/bin/env bash
# On demand (not in CI: KDE alone is about 300 packages): the picker's freeze-frame pick on
# KWin and GNOME Shell, headless, as tests/wayland/desktop-suite.sh drives it. Run as root
# after the build; installs what a desktop lacks, makes an unprivileged user, and runs each
# desktop in a session bus of its own.
# Usage: scripts/check-wayland-desktops.sh [BUILD_DIR] [kwin] [gnome]   (default: build, both)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build
STACKS=()
for a in "$@"; do
  case $a in kwin|gnome) STACKS+=("$a") ;; *) BUILD=$a ;; esac
done
[ ${#STACKS[@]} -eq 0 ] && STACKS=(kwin gnome)
[ "$(id -u)" = 0 ] || { echo "check-wayland-desktops: run as root" >&2; exit 2; }
[ -x "$BUILD/gui/huevane" ] || { echo "check-wayland-desktops: $BUILD/gui/huevane is not built" >&2; exit 2; }

common=(dbus-daemon dbus-bin python3-gi gir1.2-glib-2.0 qt6-wayland libwayland-dev libwayland-bin xdg-desktop-portal
        imagemagick pkg-config g++ qt6-base-dev)
# The KDE portal needs the Qt 5 Wayland plugin and QML modules Debian does not pull in.
kwin=(kwin-wayland xdg-desktop-portal-kde qtwayland5 plasma-workspace qml-module-org-kde-kirigami2
      qml-module-qtquick-controls2 qml-module-qtquick-layouts plasma-wayland-protocols libkf5service-bin)
gnome=(gnome-shell xdg-desktop-portal-gnome)
wanted=("${common[@]}")
for s in "${STACKS[@]}"; do eval "wanted+=(\"\${$s[@]}\")"; done
"$PWD/scripts/setup.sh" "${wanted[@]}"

USER_NAME=huevane-wl
id "$USER_NAME" > /dev/null 2>&1 || useradd -m -s /bin/bash "$USER_NAME"
OUT=$(mktemp -d /tmp/huevane-desktops.XXXXXX)
mkdir -p "$OUT/bin/kwin" "$OUT/log"
cp "$BUILD/gui/huevane" "$OUT/bin/"
cp -r tests/wayland "$OUT/suite"
g++ -O2 -fPIC tests/wayland/showpicture.cpp -o "$OUT/bin/showpicture" $(pkg-config --cflags --libs Qt6Widgets)
if [[ " ${STACKS[*]} " == *" kwin "* ]]; then
  xml=/usr/share/plasma-wayland-protocols/fake-input.xml
  wayland-scanner client-header "$xml" "$OUT/bin/fake-input-client-protocol.h"
  wayland-scanner private-code "$xml" "$OUT/bin/fake-input-protocol.c"
  cc -O2 -I"$OUT/bin" tests/wayland/kwininput.c "$OUT/bin/fake-input-protocol.c" -o "$OUT/bin/kwininput" \
    $(pkg-config --cflags --libs wayland-client)
  # kwin_wayland carries a file capability that a container cannot grant: a plain copy runs,
  # under its own name (its built-in platform plugin checks it).
  cp /usr/bin/kwin_wayland "$OUT/bin/kwin/kwin_wayland"
fi
chown -R "$USER_NAME:" "$OUT"
chmod 755 "$OUT"

status=0
for s in "${STACKS[@]}"; do
  mkdir -p "$OUT/run-$s" "$OUT/home-$s"; chown "$USER_NAME:" "$OUT/run-$s" "$OUT/home-$s"; chmod 700 "$OUT/run-$s"
  cmd=(setpriv --reuid="$USER_NAME" --regid="$USER_NAME" --init-groups
       env -i HOME="$OUT/home-$s" USER="$USER_NAME" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
       XDG_RUNTIME_DIR="$OUT/run-$s" OUT="$OUT" BIN="$OUT/bin" HERE="$OUT/suite"
       dbus-run-session -- bash "$OUT/suite/desktop-suite.sh" "$s")
  if [ "$s" = gnome ] && [ -d /run/systemd/seats ] && [ ! -S /run/dbus/system_bus_socket ]; then
    # GNOME Shell takes the logind path when /run/systemd/seats exists, and fails without
    # logind: hide /run/systemd from it.
    cmd=(unshare -m sh -c 'mount -t tmpfs tmpfs /run/systemd && exec "$@"' sh "${cmd[@]}")
  fi
  "${cmd[@]}" 2> "$OUT/log/stderr-$s.txt" | tee "$OUT/log/results-$s.txt" \
    | grep --line-buffered -E '^(ok|not ok|info) - |failed$' || true
  grep -q '^0 failed$' "$OUT/log/results-$s.txt" || status=1
done
echo "check-wayland-desktops: logs and pictures in $OUT/log"
exit $status
