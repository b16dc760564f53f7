#!/usr/bin/env bash
# Makes the README's screenshot (docs/screenshot.png) from the real program: the
# session of scripts/manual-pictures.sh (an Xvfb of its own, a colourful backdrop,
# colours picked with the hotkey, one typed, one commented) gives the main window,
# which is copied here. Run it again whenever the window changes.
#
#   docs/screenshot.sh [PROGRAM]     (default: build/gui/huevane)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/gui/huevane}
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$root/scripts/manual-pictures.sh" "$program" "$pictures" >/dev/null
cp "$pictures/main-window.png" "$root/docs/screenshot.png"
echo "$root/docs/screenshot.png"
