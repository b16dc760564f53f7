#!/bin/bash
# The picker on a headless sway with xdg-desktop-portal-wlr: a known picture as the
# background, then picks through the freeze-frame window (1 pixel, the arrow keys, 5 x 5),
# Esc, `huevane --pick` handed to the running picker, and the desktop's own picker when
# the portal's Screenshot fails. Runs as an unprivileged user (sway refuses root) inside
# dbus-run-session; scripts/test-wayland.sh sets it up.
# Needs: OUT (a folder of ours), BIN (huevane and vpointer), HERE (this folder).
set -u
: "${OUT:?}" "${BIN:?}" "${HERE:?}" "${XDG_RUNTIME_DIR:?}" "${DBUS_SESSION_BUS_ADDRESS:?}"
LOG=$OUT/log
mkdir -p "$LOG"
TOOL="python3 $HERE/wltool.py"
FAILED=0
PIDS=()
ok() { echo "ok - $*"; }
nok() { echo "not ok - $*"; FAILED=$((FAILED + 1)); }
wait_for() {  # wait_for SECONDS COMMAND...: polls every 20 ms
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 0.02; done
}
cleanup() {
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  # Services the bus started for us (the portals) name our bus in their environment.
  for p in $(pgrep -u "$(id -u)"); do
    [ "$p" = $$ ] && continue
    grep -qs "$DBUS_SESSION_BUS_ADDRESS" "/proc/$p/environ" && kill "$p" 2>/dev/null
  done
  rm -f /tmp/out.png 2>/dev/null
  return 0
}
trap cleanup EXIT

# ---- the desktop ---------------------------------------------------------------------
$TOOL picture "$OUT/picture.png"
$TOOL cursors "$HOME/.icons"
export XCURSOR_PATH=$HOME/.icons XCURSOR_THEME=default
cat > "$HOME/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x720 position 0 0 bg $OUT/picture.png stretch
default_border none
seat seat0 xcursor_theme default 24
for_window [title="^Huevane \$"] floating enable, move position 880 400
CONF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman XDG_CURRENT_DESKTOP=sway \
  sway -c "$HOME/sway.conf" > "$LOG/sway.log" 2>&1 &
PIDS+=($!)
socket() { ls "$XDG_RUNTIME_DIR"/wayland-? 2>/dev/null | head -1; }
has_socket() { [ -n "$(socket)" ]; }
if ! wait_for 15 has_socket; then nok "sway starts"; tail -5 "$LOG/sway.log"; exit 1; fi
export WAYLAND_DISPLAY=$(basename "$(socket)") XDG_CURRENT_DESKTOP=sway
wait_for 5 sh -c 'ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock > /dev/null 2>&1'
export SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
# xdg-desktop-portal-wlr ends at start without PipeWire, and Screenshot with it.
pipewire > "$LOG/pipewire.log" 2>&1 &
PIDS+=($!)
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XCURSOR_PATH XCURSOR_THEME
# The portal's first start waits 25 s for its document portal when FUSE is missing (as in
# containers); start it before the clock matters.
gdbus call --session --timeout 60 --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
  --method org.freedesktop.DBus.Properties.Get org.freedesktop.portal.Screenshot version > /dev/null \
  || nok "the desktop portal starts"

window() { swaymsg -t get_tree 2>/dev/null | $TOOL window "$1"; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
pointer() { "$BIN/vpointer" 1280 720 sleep 150 "$@"; }  # a new device: clients bind it after a moment
keys() { wtype -s 300 "$@"; }                            # likewise for the virtual keyboard

# The colour the main window shows as picked: a run of it down the swatches' column.
shows_colour() {
  local r x y w h
  r=$(window "Huevane ") || return 1
  read -r x y w h <<< "$r"
  grim "$LOG/main.png" 2>/dev/null || return 1
  [ "$($TOOL run "$LOG/main.png" $((x + 45)) "$y" $((y + h)) "$1")" -ge 40 ]
}

PICKER=()
start_picker() {  # start_picker AREA: 0 one pixel, 2 five by five
  mkdir -p "$HOME/.config/Huevane"
  printf '[Main]\r\nLanguage=English\r\nExpand=1\r\nZoomState=2\r\nPickingArea=%s\r\n' "$1" \
    > "$HOME/.config/Huevane/Huevane.cfg"
  # The close question answered once for all, so the picker ends as a user ends it.
  printf '[DontShowMeThisDialogAgain]\r\n{46FF719E-48AA-4FCC-80F9-B376FBF72F6F}=OK\r\n' \
    > "$HOME/.config/Huevane/RememberedAnswers.ini"
  "$BIN/huevane" > "$LOG/huevane-$1.out" 2>&1 &
  PICKER=($!)
  PIDS+=($!)
  wait_for 15 shown "Huevane " || { swaymsg -t get_tree > "$LOG/tree-$1.json"; return 1; }
}
stop_picker() {
  swaymsg '[title="^Huevane $"] kill' > /dev/null
  wait_for 5 gone "Huevane " || kill "${PICKER[0]}" 2>/dev/null
  wait "${PICKER[0]}" 2>/dev/null
}

TIMES=()
# pick COMMAND... : runs the command that starts a pick, waits for the frozen picture
pick_starts() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >> "$LOG/pick-commands.out" 2>&1
  wait_for 10 shown "Huevane pick" || return 1
  t1=$(date +%s%N)
  TIMES+=($(((t1 - t0) / 1000000)))
}

# click_picks "X Y RRGGBB"...: for each spot, `huevane --pick`, a click on the frozen
# picture at X, Y, and the picker then showing RRGGBB. Sets `detail`; fails when a spot
# missed. The first freeze-frame over (1000, 200) is kept as a picture.
click_picks() {
  local spot all=1
  detail=""
  for spot in "$@"; do
    set -- $spot
    if pick_starts "$BIN/huevane" --pick; then
      sleep 0.3
      if [ "$1" = 1000 ] && [ ! -e "$LOG/freeze-frame.png" ]; then
        pointer move 1003 205 sleep 300; grim "$LOG/freeze-frame.png"
      fi
      pointer move "$1" "$2" sleep 150 click sleep 100
      wait_for 5 gone "Huevane pick"
      if wait_for 3 shows_colour "$3"; then detail+=" ($1,$2)=#$3"; else all=0; detail+=" ($1,$2)!=#$3"; fi
    else
      all=0; detail+=" ($1,$2): no frozen picture"
    fi
  done
  [ $all = 1 ]
}

# ---- 1 pixel: three points, the arrow keys, Esc --------------------------------------
if start_picker 0; then
  if grep -q "Wayland session" "$LOG/huevane-0.out"; then ok "the start-up line names the Wayland mode: $(head -1 "$LOG/huevane-0.out")"
  else nok "start-up line: $(head -3 "$LOG/huevane-0.out")"; fi
else
  nok "the picker's window appears"; cat "$LOG/huevane-0.out"; exit 1
fi

click_picks "320 180 e01b24" "1000 200 123456" "1001 200 33d17a" && ok "huevane --pick, a click on the frozen picture picks the exact pixel:$detail" \
  || nok "1-pixel picks:$detail"

# The arrow keys move one screen pixel, Enter picks.
if pick_starts "$BIN/huevane" --pick; then
  sleep 0.3
  pointer move 999 200 sleep 150
  keys -k Right -s 100 -k Return
  wait_for 5 gone "Huevane pick"
  wait_for 3 shows_colour 123456 && ok "the Right arrow moves one pixel from (999,200), Enter picks #123456" \
    || nok "arrow and Enter did not pick #123456"
else
  nok "arrow keys: no frozen picture"
fi

# Esc leaves everything as it was.
if pick_starts "$BIN/huevane" --pick; then
  sleep 0.3
  pointer move 320 540 sleep 150
  keys -k Escape
  if wait_for 5 gone "Huevane pick" && sleep 0.3 && shows_colour 123456 && ! shows_colour 3584e4; then
    ok "Esc closes the frozen picture and keeps the last pick"
  else
    nok "Esc did not cancel cleanly"
  fi
else
  nok "Esc: no frozen picture"
fi

# The time from the pick command to the frozen picture on screen (the window mapped).
TIMES=()
for i in 1 2 3 4 5 6 7 8 9 10; do
  if pick_starts "$BIN/huevane" --pick; then
    sleep 0.2; keys -k Escape; wait_for 5 gone "Huevane pick"
  fi
done
sorted=($(printf '%s\n' "${TIMES[@]}" | sort -n))
n=${#sorted[@]}
[ "$n" -gt 0 ] && echo "info - from huevane --pick to the frozen picture shown: median $(((sorted[(n - 1) / 2] + sorted[n / 2]) / 2)) ms of $n (${TIMES[*]})"
stop_picker

# ---- 5 x 5 -----------------------------------------------------------------------------
# White at the centre of the checkerboard: 13 white of 25 give 133; the dot among green
# gives (50, 203, 121).
start_picker 2 || nok "the picker restarts with 5 x 5"
click_picks "232 532 858585" "1000 200 32cb79" && ok "5 x 5 averages from the frozen picture:$detail" || nok "5 x 5 picks:$detail"

# ---- the desktop's picker when Screenshot fails -----------------------------------------
# portal-wlr writes every Screenshot to /tmp/out.png; one we cannot write makes it fail.
rm -f /tmp/out.png; : > /tmp/out.png; chmod 444 /tmp/out.png
"$BIN/huevane" --pick >> "$LOG/pick-commands.out" 2>&1
if wait_for 10 pgrep -u "$(id -u)" -x slurp > /dev/null; then
  sleep 0.3
  pointer move 320 540 sleep 150 click sleep 100
  wait_for 3 shows_colour 3584e4 && ok "with Screenshot failing, the desktop's picker picks #3584e4" \
    || nok "the desktop's picker's colour is not shown"
  shown "Huevane pick" && nok "a frozen picture appeared although Screenshot failed"
else
  nok "the desktop's picker did not start when Screenshot failed"
fi
rm -f /tmp/out.png
stop_picker

echo "$FAILED failed"
exit $((FAILED > 0))
