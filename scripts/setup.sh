#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Huevane need,
# and any further packages named as arguments (for scripts that need more).
# Idempotent and silent when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev qt6-translations-l10n qt6-wayland fonts-dejavu-core
  libxcb1-dev libxcb-keysyms1-dev libxcb-xtest0-dev libxcb-record0-dev libxcb-shm0-dev libxcb-damage0-dev x11proto-dev
  libxkbcommon-dev libxkbcommon-x11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick
  locales
  clang libclang-rt-14-dev heaptrack
  help2man desktop-file-utils appstream debootstrap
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
