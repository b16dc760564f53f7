#!/usr/bin/env bash
# Installs the Debian 12 packages that the README's two commands need (building,
# running the picker, the test suite), and any further packages named as arguments:
# each further check script asks for its own extras this way.
# Idempotent and silent when everything is already there.
set -euo pipefail

packages=(
  # Building (help2man writes the man pages every build makes).
  build-essential cmake ninja-build pkgconf help2man
  qt6-base-dev qt6-svg-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-xtest0-dev libxcb-record0-dev x11proto-dev libxkbcommon-dev libxkbcommon-x11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Running: Qt's own texts in the chosen language, Wayland windows.
  qt6-translations-l10n qt6-wayland
  # The designed face's metrics (Wine's Tahoma), loaded as an application font, and a
  # Thai face for the one script of the language table that neither it nor DejaVu has.
  fonts-wine fonts-tlwg-loma-otf
  # The test suite: an X server, keys pressed, keyboard layouts, a window manager and
  # xprop for stacking and transient checks, the fonts the painted
  # pixels assume, the sources of the German locale it builds, and a message bus for
  # the portal's tests.
  xvfb xdotool x11-xkb-utils openbox x11-utils fonts-dejavu-core locales dbus-daemon
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
