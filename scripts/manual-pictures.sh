#!/usr/bin/env bash
# Makes the pictures of the user manual (docs/manual/images/*.png) from the real
# program: starts it under an Xvfb of its own over a colourful backdrop, picks a few
# colours with the hotkey, types one, comments one, opens the menus and the other
# windows, and crops each out of screenshots of the whole screen.
#
#   scripts/manual-pictures.sh [PROGRAM] [OUTPUT_DIR]
#
# PROGRAM defaults to build/gui/huevane, OUTPUT_DIR to docs/manual/images. Installs
# what it needs beyond the build's packages (xwininfo, ImageMagick). The program runs
# with a settings folder of its own, so the user's settings are never read or written.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/gui/huevane}")
out=${2:-$root/docs/manual/images}
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
"$root/scripts/setup.sh" xvfb xdotool x11-utils imagemagick
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
backdrop_pid=
picker_pid=
cleanup() {
  set +e
  local pid
  for pid in "$picker_pid" "$backdrop_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# --- an X server of our own -------------------------------------------------------
# Xvfb picks a free display and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# --- the backdrop: every hue from left to right, light at the top, dark at the bottom,
# and six flat tiles with sharp edges for the magnified view ------------------------
convert \( -size 192x256 gradient: -rotate 90 \) \( -size 256x192 xc:white \) \
        \( -size 256x192 'gradient:gray(88%)-gray(12%)' \) \
        -set colorspace HSL -combine -colorspace sRGB -resize '1024x768!' \
        -fill '#C86432' -draw 'rectangle 40,600 89,649' \
        -fill '#2A9D8F' -draw 'rectangle 90,600 139,649' \
        -fill '#E9C46A' -draw 'rectangle 140,600 189,649' \
        -fill '#264653' -draw 'rectangle 40,650 89,699' \
        -fill '#F4A261' -draw 'rectangle 90,650 139,699' \
        -fill '#E63946' -draw 'rectangle 140,650 189,699' \
        "$work/backdrop.png"
# Shown in a window over the whole screen, for as long as the session lasts (an image
# on the root window alone goes back to black once its client ends).
display -geometry +0+0 -borderwidth 0 -immutable "$work/backdrop.png" >"$work/display.log" 2>&1 &
backdrop_pid=$!
for _ in $(seq 100); do
  [ -n "$(xdotool search --onlyvisible --pid "$backdrop_pid" 2>/dev/null || true)" ] && break
  sleep 0.1
done
sleep 0.5

# --- the program, with a fresh settings folder -------------------------------------
mkdir -p "$work/runtime" "$work/config/Huevane" "$work/home"
chmod 700 "$work/runtime"
printf '[Main]\r\nLanguage=English\r\nExpand=1\r\n' >"$work/config/Huevane/Huevane.cfg"
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work/home" \
  WAYLAND_DISPLAY= XDG_SESSION_TYPE=x11 LC_ALL=C.UTF-8 \
  "$program" >"$work/picker.log" 2>&1 &
picker_pid=$!

# --- helpers ------------------------------------------------------------------------
# The visible windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$picker_pid" 2>/dev/null | sort -n || true; }

# "x y width height" of a window, on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Waits until a visible window of the program has exactly the given title; prints its id.
wait_title() {
  local w
  for _ in $(seq 100); do
    for w in $(windows); do
      if [ "$(xdotool getwindowname "$w")" = "$1" ]; then echo "$w"; return 0; fi
    done
    sleep 0.1
  done
  echo "no window titled '$1' appeared" >&2
  return 1
}

# Clicks (button 1, or the third argument) and waits for a new visible window (a menu
# or a dialog); prints its id.
click_for_window() {
  local before w
  before=$(windows)
  xdotool mousemove "$1" "$2" click "${3:-1}"
  for _ in $(seq 50); do
    for w in $(windows); do
      grep -qx "$w" <<<"$before" || { sleep 0.3; echo "$w"; return 0; }
    done
    sleep 0.1
  done
  echo "clicking at $1,$2 opened nothing" >&2
  return 1
}

# Click positions are measured from screenshots of Qt's default style with the designed
# face (Wine's Tahoma); a picture that shows the wrong menu means they moved.
# Menu entries are 22 pixels apart, the first one centred 11 pixels below the menu's top.
item_x() { local g; read -ra g <<<"$(geometry "$1")"; echo $((g[0] + 40)); }
item_y() { local g; read -ra g <<<"$(geometry "$1")"; echo $((g[1] + 11 + 22 * $2)); }
open_item() { click_for_window "$(item_x "$1")" "$(item_y "$1" "$2")"; }   # a submenu
choose_item() { xdotool mousemove "$(item_x "$1")" "$(item_y "$1" "$2")" click 1; sleep 0.4; }

# The main window's menu bar: the middle of each title, from the window's left edge.
menu_x() {
  case $1 in Options) echo 28 ;; Tools) echo 74 ;; "Colour List") echo 127 ;; Help) echo 178 ;; esac
}
open_menu() { click_for_window $((main_x + $(menu_x "$1"))) $((main_y + 8)); }

# A point of the main window's client area (below the 19-pixel menu bar).
client_click() { xdotool mousemove $((main_x + $1)) $((main_y + 19 + $2)) click "${3:-1}"; sleep 0.4; }

# Saves the smallest rectangle holding the given windows as images/NAME.png.
snap() {
  local name=$1 x0=99999 y0=99999 x1=0 y1=0 w g
  shift
  sleep 0.4
  for w in "$@"; do
    read -ra g <<<"$(geometry "$w")"
    ((g[0] < x0)) && x0=${g[0]}
    ((g[1] < y0)) && y0=${g[1]}
    ((g[0] + g[2] > x1)) && x1=$((g[0] + g[2]))
    ((g[1] + g[3] > y1)) && y1=$((g[1] + g[3]))
  done
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip \
    -define png:compression-level=9 "$out/$name.png"
  echo "$out/$name.png ($((x1 - x0)) x $((y1 - y0)))"
}

# Points at a screen position and presses the hotkey (after the 100 ms tick saw it).
pick_at() { xdotool mousemove "$1" "$2"; sleep 0.4; xdotool key alt+x; sleep 0.3; }

# --- the session ----------------------------------------------------------------------
main=$(wait_title "Huevane ")
read -r main_x main_y _ _ <<<"$(geometry "$main")"
sleep 0.5

# Three picks with the hotkey: a tile, a light hue at the top of the screen, a tile.
pick_at 64 624     # terracotta
pick_at 470 90     # light blue-green
pick_at 164 624    # gold
# A typed value, accepted with Enter.
client_click 144 127
xdotool key ctrl+a type '#264653'
xdotool key Return
sleep 0.3

# The list's own menu on the lowest entry (the terracotta), then a comment for it.
popup=$(click_for_window $((main_x + 266)) $((main_y + 19 + 6 + 20 * 3 + 10)) 3)
snap menu-colour-list-entry "$main" "$popup"
choose_item "$popup" 2   # Comment Colour (after Copy to Clipboard and Copy As)
query=$(wait_title "Comment Colour")
xdotool key ctrl+a type 'Roof tiles'
xdotool key Return
sleep 0.3

# Options > Colour Sample Area open; choose 3 by 3 Average.
options=$(open_menu Options)
area=$(open_item "$options" 1)
snap menu-options "$main" "$options" "$area"
choose_item "$area" 1
# Options > Zoom > 9x.
options=$(open_menu Options)
zoom=$(open_item "$options" 0)
choose_item "$zoom" 1

# The terracotta entry becomes current again with a click; the pointer rests near the
# corner of four tiles so that the magnified view shows their edges.
client_click 266 $((6 + 20 * 3 + 10))
xdotool mousemove 86 646
sleep 0.6
snap main-window "$main"

# Collapsed (with the pointer back on the tiles), then expanded again.
client_click 365 127
xdotool mousemove 86 646
sleep 0.5
snap main-window-collapsed "$main"
client_click 365 127

# The Tools menu with Colour Wheels > Number of Colours open; keep 18.
tools=$(open_menu Tools)
wheels=$(open_item "$tools" 0)
count=$(open_item "$wheels" 2)
snap menu-tools "$main" "$tools" "$wheels" "$count"
choose_item "$count" 1

# The Colour List menu.
list=$(open_menu "Colour List")
snap menu-colour-list "$main" "$list"
xdotool key Escape
sleep 0.3

# The Help menu.
help=$(open_menu Help)
snap menu-help "$main" "$help"
xdotool key Escape
sleep 0.3

# The RGB and RYB wheels of the current colour (the terracotta), one after the other.
tools=$(open_menu Tools)
wheels=$(open_item "$tools" 0)
choose_item "$wheels" 0
wheel=$(wait_title "RGB Colour Wheel")
snap wheel-rgb "$wheel"
xdotool windowunmap "$wheel"
tools=$(open_menu Tools)
wheels=$(open_item "$tools" 0)
choose_item "$wheels" 1
wheel=$(wait_title "RYB Colour Wheel")
snap wheel-ryb "$wheel"
xdotool windowunmap "$wheel"

# The text sample: the two newest colours, text on background.
tools=$(open_menu Tools)
choose_item "$tools" 1
sample=$(wait_title "Text")
# A plain font: open the font list, type the start of its name, Enter.
read -r sample_x sample_y _ _ <<<"$(geometry "$sample")"
click_for_window $((sample_x + 130)) $((sample_y + 20)) >/dev/null
xdotool type --delay 30 'DejaVu Sans'
xdotool key Return
snap text-sample "$sample"
xdotool windowunmap "$sample"

# The hotkey dialog, showing a new combination as it is pressed; then Cancel (Esc).
options=$(open_menu Options)
choose_item "$options" 2
dialog=$(wait_title "Hotkeys")
xdotool key ctrl+alt+p
snap hotkey-dialog "$dialog"
xdotool key Escape
sleep 0.3

# The language dialog; closed with OK.
options=$(open_menu Options)
choose_item "$options" 5
dialog=$(wait_title "Language")
snap language-dialog "$dialog"
xdotool key Return
sleep 0.3

# About; closed with OK.
help=$(open_menu Help)
choose_item "$help" 1
dialog=$(wait_title "About")
snap about "$dialog"
xdotool key Return
sleep 0.3

if [ -s "$work/picker.log" ]; then
  echo "the program said:" >&2
  cat "$work/picker.log" >&2
fi
