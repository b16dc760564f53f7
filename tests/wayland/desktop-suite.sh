#!/bin/bash
# The picker's freeze-frame pick on KWin or GNOME Shell, headless: the known picture full
# screen, then `huevane --pick` (and on KWin the desktop's global shortcut) and a click at
# three points; the picked colours are read from the picker's copy of unsaved colours.
# Runs as an unprivileged user inside dbus-run-session; scripts/check-wayland-desktops.sh
# sets it up. Usage: desktop-suite.sh kwin|gnome   Needs OUT, BIN, HERE.
set -u
STACK=$1
: "${OUT:?}" "${BIN:?}" "${HERE:?}" "${XDG_RUNTIME_DIR:?}" "${DBUS_SESSION_BUS_ADDRESS:?}"
LOG=$OUT/log/$STACK
mkdir -p "$LOG"
TOOL="python3 $HERE/wltool.py"
FAILED=0
PIDS=()
ok() { echo "ok - $STACK: $*"; }
nok() { echo "not ok - $STACK: $*"; FAILED=$((FAILED + 1)); }
info() { echo "info - $STACK: $*"; }
wait_for() { local end=$((SECONDS + $1)); shift; until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 0.05; done; }
has_name() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
               --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true; }
cleanup() {
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  sleep 0.5
  for p in $(pgrep -u "$(id -u)"); do
    [ "$p" = $$ ] && continue
    grep -qs "$DBUS_SESSION_BUS_ADDRESS" "/proc/$p/environ" && kill "$p" 2>/dev/null
  done
  [ -n "${SYSBUS:-}" ] && kill "$SYSBUS" 2>/dev/null
  return 0
}
trap cleanup EXIT

$TOOL picture "$OUT/picture.png"
case $STACK in
kwin)
  # The portal saves its screenshots in ~/Pictures and fails without it.
  mkdir -p "$HOME/Pictures" "$HOME/.local/share/applications"
  printf '[Desktop Entry]\nType=Application\nName=test input\nNoDisplay=true\nExec=%s\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
    "$BIN/kwininput" > "$HOME/.local/share/applications/huevane-test-input.desktop"
  kbuildsycoca5 --noincremental > "$LOG/sycoca.log" 2>&1
  export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland
  # A copy of kwin_wayland (the file capability of the original cannot be exercised in a
  # container); --no-lockscreen, or the idle lock stops every capture after some minutes.
  "$BIN/kwin/kwin_wayland" --virtual --no-lockscreen --width 1280 --height 720 --socket wayland-kwin \
    > "$LOG/kwin.log" 2>&1 &
  PIDS+=($!)
  wait_for 30 test -S "$XDG_RUNTIME_DIR/wayland-kwin" || { nok "KWin starts: $(tail -3 "$LOG/kwin.log")"; exit 1; }
  export WAYLAND_DISPLAY=wayland-kwin
  pointer() { "$BIN/kwininput" sleep 100 "$@"; }
  ;;
gnome)
  # gnome-shell wants a system bus; a private one does.
  SYSBUS=$(dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/sysbus" --fork --print-pid)
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/sysbus" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
  gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x720 --wayland-display wayland-gnome \
    > "$LOG/gnome-shell.log" 2>&1 &
  PIDS+=($!)
  wait_for 40 has_name org.gnome.Shell.Screenshot || { nok "GNOME Shell starts: $(grep -m3 -E 'ERROR|CRITICAL' "$LOG/gnome-shell.log")"; exit 1; }
  export WAYLAND_DISPLAY=wayland-gnome
  pointer() { python3 "$HERE/mutterinput.py" "$@"; }
  ;;
esac
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE ${DBUS_SYSTEM_BUS_ADDRESS:+DBUS_SYSTEM_BUS_ADDRESS}
if [ "$STACK" = gnome ]; then
  # A user's earlier "Allow" for screenshots, which the portal would otherwise ask for.
  gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore --object-path /org/freedesktop/impl/portal/PermissionStore \
    --method org.freedesktop.impl.portal.PermissionStore.SetPermission screenshot true screenshot '' "['yes']" > /dev/null
  sleep 2; pointer key ff1b sleep 300   # out of the overview GNOME starts in
fi
# The portal's first start can take long (its document portal waits without FUSE).
gdbus call --session --timeout 60 --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
  --method org.freedesktop.DBus.Properties.Get org.freedesktop.portal.Screenshot version > /dev/null || nok "the portal starts"
ok "$STACK runs headless with the desktop portal"

QT_QPA_PLATFORM=wayland "$BIN/showpicture" "$OUT/picture.png" > "$LOG/showpicture.out" 2>&1 &
PIDS+=($!)
sleep 2
mkdir -p "$HOME/.config/Huevane"
printf '[Main]\r\nLanguage=English\r\nExpand=1\r\nZoomState=2\r\nPickingArea=0\r\n' > "$HOME/.config/Huevane/Huevane.cfg"
"$BIN/huevane" > "$LOG/huevane.out" 2>&1 &
PIDS+=($!)
sleep 3
grep -q "Wayland session" "$LOG/huevane.out" && ok "starts in the Wayland mode" || nok "start-up line: $(head -2 "$LOG/huevane.out")"

# The newest entry of the picker's list, from its copy of unsaved colours ("RR GG BB").
newest() { head -1 "$HOME"/.local/state/Huevane/UnsavedColours-*.txt 2>/dev/null | tr -d '\r ' | tr 'A-F' 'a-f'; }
picked() { [ "$(newest)" = "$1" ]; }

detail=""
all=1
n=0
# Points clear of the picker's window, which KWin centres and GNOME puts top left.
for spot in "420 60 e01b24" "1000 200 123456" "1001 200 33d17a"; do
  set -- $spot
  n=$((n + 1))
  # The pointer out of the way first: screenshots here hold the pointer's image.
  pointer move 5 715 sleep 200
  t0=$(date +%s%N)
  if [ "$STACK" = kwin ] && [ $n = 2 ]; then
    # The desktop's own shortcut, as a key press reaches it.
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/huevane \
      --method org.kde.kglobalaccel.Component.invokeShortcut pick-colour default > "$LOG/shortcut.out" 2>&1
  else
    "$BIN/huevane" --pick >> "$LOG/pick-commands.out" 2>&1
  fi
  sleep 2.5
  pointer move "$1" "$2" sleep 400
  $TOOL shot-portal "$LOG/freeze-$n.png" 2>/dev/null
  # Moved again in the same go as the click: GNOME takes a click from a new input session
  # only after it moved.
  pointer move "$1" "$2" sleep 200 click sleep 300
  if wait_for 5 picked "$3"; then detail+=" ($1,$2)=#$3"; else all=0; detail+=" ($1,$2)=#$(newest)!=#$3"; fi
done
[ $all = 1 ] && ok "the freeze-frame pick gives the exact pixel:$detail" || nok "picks:$detail"
[ "$STACK" = kwin ] && info "the second pick was started by the GlobalShortcuts shortcut (kglobalaccel invokeShortcut): $(cat "$LOG/shortcut.out")"
echo "$FAILED failed"
exit $((FAILED > 0))
