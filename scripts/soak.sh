#!/usr/bin/env bash
# Soak run: the picker under heaptrack on an Xvfb of its own while the pointer moves
# without pause over a coloured screen, so every tick samples and repaints. Prints the
# resident memory once a minute and heaptrack's peak and leak figures at the end.
#   scripts/soak.sh [SECONDS]    (default 600; HUEVANE_PICKER names another built picker)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/setup.sh heaptrack imagemagick procps
if [ -z "${HUEVANE_PICKER:-}" ]; then
  scripts/build.sh >/dev/null
fi
picker=${HUEVANE_PICKER:-$PWD/build/gui/huevane}
work=$(mktemp -d)
mkdir -p "$work/runtime" "$work/config/Huevane" "$work/home"
chmod 700 "$work/runtime"
printf '[Main]\r\nLanguage=English\r\nExpand=1\r\nZoomState=3\r\nPickingArea=2\r\n' >"$work/config/Huevane/Huevane.cfg"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r number <&3
export DISPLAY=:$number XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work/home
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
# A screen of many colours to pick from.
convert -size 1024x768 plasma:fractal -seed 7 "$work/screen.png" 2>/dev/null ||
  convert -size 1024x768 gradient:red-blue "$work/screen.png"
display -geometry +0+0 "$work/screen.png" & pids+=($!)
sleep 1

heaptrack -o "$work/soak" "$picker" >"$work/heaptrack.log" 2>&1 & pids+=($!)
heaptrack_pid=$!
for _ in $(seq 50); do
  picker_pid=$(pgrep -P "$heaptrack_pid" -x huevane || true)
  [ -n "$picker_pid" ] && xdotool search --name '^Huevane $' >/dev/null 2>&1 && break
  sleep 0.2
done
[ -n "${picker_pid:-}" ] || { echo "soak: the picker did not start" >&2; exit 1; }

echo "soak: ${seconds}s, picker $picker_pid on $DISPLAY"
start=$SECONDS
next_report=0
i=0
while [ $((SECONDS - start)) -lt "$seconds" ]; do
  i=$((i + 1))
  xdotool mousemove $(((i * 37) % 1024)) $(((i * 53) % 768))
  sleep 0.05
  if [ $((SECONDS - start)) -ge $next_report ]; then
    echo "t=$((SECONDS - start))s $(grep -E '^VmRSS' /proc/"$picker_pid"/status | tr -s ' ')"
    next_report=$((next_report + 60))
  fi
done
echo "t=$((SECONDS - start))s $(grep -E '^VmRSS' /proc/"$picker_pid"/status | tr -s ' ') (end, $i pointer moves)"
kill "$picker_pid"
wait "$heaptrack_pid" 2>/dev/null || true
# The picker was ended by a signal, so "leaked" counts what was still in use then.
heaptrack_print -f "$work"/soak.*zst 2>/dev/null |
  grep -E '^(total runtime|calls to allocation functions|peak heap memory consumption|peak RSS|total memory leaked)' || true
echo "soak: data in $work"
