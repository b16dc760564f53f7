#!/usr/bin/env bash
# Huevane beside gpick and kcolorchooser, in one run under Xvfb with openbox: start-up to
# the first window mapped, resident and proportional memory 2 s later, CPU time of the
# program and of the X server over 20 s with the pointer still and with it moving one
# pixel every 100 ms (xdotool), each program in its own live-tracking mode; and the time
# from an Alt+X press (XTest) to Huevane's new list entry on the screen; beside the CPU
# figures, the process's wake-ups per second (the kernel's count of times each thread was
# put on a CPU, /proc/PID/task/*/schedstat). For Huevane alone, what each library and
# plugin costs in memory (smaps) and when each plugin loads during start-up; beside it, a bare
# Qt Widgets window's start-up and memory, the floor under those figures, and the plainest
# Qt window that follows the pointer as Huevane does (bare_follower), the floor under the
# moving figures. The programs
# take turns, RUNS rounds (5), and the medians are reported with the ratios Huevane /
# peer. Then the in-process benchmarks run, and everything goes into bench/RESULTS.md
# (or the file named by HUEVANE_RESULTS).
#
# Installs what it needs when missing (gpick, kcolorchooser, openbox, xdotool, x11-utils).
# The build directory is build/ unless HUEVANE_BUILD_DIR names another. HUEVANE_BENCH_SECONDS
# shortens the 20-second windows for a quick look; HUEVANE_BENCH_INPROCESS=0 skips the
# in-process benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
# The peers, the desktop, and xcb-damage for desktop_probe; then the build, configured
# again when it was configured without them.
peers=(gpick kcolorchooser xvfb openbox xdotool x11-utils procps libxcb-damage0-dev)
"$PWD/scripts/setup.sh" "${peers[@]}"
source scripts/bench-build.sh
cmake --build "$build" --target help | grep -q '^desktop_probe:' || cmake "$build" >/dev/null

runs="${RUNS:-5}"
load_start="$(cut -d' ' -f1-3 /proc/loadavg)"
window_s="${HUEVANE_BENCH_SECONDS:-20}"
results="${HUEVANE_RESULTS:-bench/RESULTS.md}"
cmake --build "$build" --target huevane huevane-cli desktop_probe bare_window bare_follower >/dev/null
probe="$build/bench/desktop/desktop_probe"
bare="$(realpath "$build/bench/desktop/bare_window")"
follower="$(realpath "$build/bench/desktop/bare_follower")"
huevane="$(realpath "$build/gui/huevane")"

work="$(mktemp -d)"
xvfb_pid="" wm_pid="" app_pid=""
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# ---- The desktop -------------------------------------------------------------------
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# CPU nanoseconds of a process, all its threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Times any thread of a process was put on a CPU: each wake-up counts one.
runs_of() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $3 } END { printf "%.0f\n", s }'; }
# "Rss Pss" in KiB.
memory_kib() { awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' /proc/"$1"/smaps_rollup; }
now_ns() { date +%s%N; }

# CPU milliseconds per 20 s of $app_pid and of the X server while "$@" runs (or, with
# no command, over the window), and the wake-ups of $app_pid per second.
measure_cpu() {
  local a0 x0 w0 t0 a1 x1 w1 t1
  a0=$(cpu_ns "$app_pid"); x0=$(cpu_ns "$xvfb_pid"); w0=$(runs_of "$app_pid"); t0=$(now_ns)
  if [ $# -gt 0 ]; then "$@"; else sleep "$window_s"; fi
  a1=$(cpu_ns "$app_pid"); x1=$(cpu_ns "$xvfb_pid"); w1=$(runs_of "$app_pid"); t1=$(now_ns)
  awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v t=$((t1 - t0)) \
    'BEGIN { printf "%.1f %.1f %.1f\n", a / t * 20000, x / t * 20000, w / t * 1e9 }'
}

# What each mapped file of a process holds in memory: "pss_kib rss_kib name", largest first.
memory_by_file() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { f = (NF >= 6 ? $6 : "[anonymous]") }
       /^Pss:/ { p[f] += $2 } /^Rss:/ { r[f] += $2 }
       END { for (f in p) printf "%d %d %s\n", p[f], r[f], f }' /proc/"$1"/smaps | sort -rn
}

# One pixel right, one pixel back, every 100 ms, from one xdotool process that asks nothing
# back: a program that rests while the pointer is still must see each move by itself.
moves=$((window_s * 10))
move_args=()
for ((i = 0; i < moves; i++)); do
  if ((i % 2 == 0)); then move_args+=(mousemove_relative -- 1 0 sleep 0.1); else move_args+=(mousemove_relative -- -1 0 sleep 0.1); fi
done
move_pointer() { xdotool "${move_args[@]}"; }
# The pointer to the middle of a window.
point_at_middle() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# Ends the program measured last, and lets the desktop settle.
end_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  sleep 0.5
}
# A home where Huevane's language is already chosen, as a returning user's is.
returning_home() {  # dir
  mkdir -p "$1/.config/Huevane"
  printf '[Main]\nLanguage=English\n' >"$1/.config/Huevane/Huevane.cfg"
}

# The three figures of a moving pointer (CPU, X server, wake-ups), kept as "owner prefix…".
add_moving() {  # owner prefix
  local app x wakes
  read -r app x wakes < <(measure_cpu move_pointer)
  add "$1" "${2}moving" "$app"
  add "$1" "${2}x_moving" "$x"
  add "$1" "${2}wakeups_moving" "$wakes"
}

# Each program as a user would start it, in its live-tracking mode, with a fresh home.
start_program() {  # name -> "startup_ms pid window"
  local home="$work/home-$1-$RANDOM"
  mkdir -p "$home"
  case "$1" in
    huevane)
      # A returning user's start: the language is chosen, so the first start's dialog stays shut.
      returning_home "$home"
      HOME="$home" XDG_CONFIG_HOME="$home/.config" "$probe" launch "$huevane"
      ;;
    huevane-first) HOME="$home" XDG_CONFIG_HOME="$home/.config" "$probe" launch "$huevane" ;;
    gpick) HOME="$home" XDG_CONFIG_HOME="$home/.config" "$probe" launch gpick ;;
    kcolorchooser) HOME="$home" XDG_CONFIG_HOME="$home/.config" "$probe" launch kcolorchooser ;;
  esac 2>>"$work/stderr-$1"
}
enter_live_mode() {  # name window
  # kcolorchooser follows the pointer only after "Pick Screen Color" (Alt+P); Huevane
  # and gpick follow it from the start.
  if [ "$1" = kcolorchooser ]; then
    xdotool key --clearmodifiers alt+p
  fi
}

programs=(huevane gpick kcolorchooser)
declare -A samples
add() { samples[$1,$2]+="$3 "; }

# The empty desktop's X server CPU, the floor under every figure below.
xdotool mousemove 960 540
app_pid=$wm_pid
read -r _ x_still _ < <(measure_cpu)
read -r _ x_moving _ < <(measure_cpu move_pointer)
add none x_still "$x_still"
add none x_moving "$x_moving"

# One untimed round first, so that every program starts from a warm disk cache.
for round in $(seq 0 "$runs"); do
  # The floor under "pointer still": a bare X client asking the pointer every 100 ms.
  [ "$round" -eq 0 ] || add none floor "$("$probe" poll-pointer "$window_s")"
  # The floor under start-up and memory: a bare Qt Widgets window with a menu bar.
  read -r startup app_pid bare_window < <("$probe" launch "$bare" 2>/dev/null)
  if [ "$round" -gt 0 ] && [ "$startup" != nan ]; then
    add none bare_startup "$startup"
    sleep 2
    read -r rss pss < <(memory_kib "$app_pid")
    add none bare_rss "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
    add none bare_pss "$(awk -v k="$pss" 'BEGIN { printf "%.1f", k / 1024 }')"
    # Qt's own share of a pointer moving over one of its windows: the bare window's.
    point_at_middle "$bare_window"
    sleep 0.5
    add_moving none bare_
  fi
  end_program
  # The floor under the moving figures: the plainest Qt window doing the same visible work,
  # with the pointer moving over it and beside it.
  xdotool mousemove 960 540
  read -r startup app_pid follower_window < <("$probe" launch "$follower" 2>/dev/null)
  if [ "$round" -gt 0 ] && [ "$startup" != nan ]; then
    sleep 1
    point_at_middle "$follower_window"
    sleep 0.5
    add_moving none follower_
    xdotool mousemove 300 900
    sleep 1.5
    add_moving none follower_desktop_
  fi
  end_program
  # Huevane's very first start, which asks for the language.
  xdotool mousemove 960 540
  read -r startup app_pid _ < <(start_program huevane-first)
  if [ "$round" -gt 0 ] && [ "$startup" != nan ]; then
    add huevane first_startup "$startup"
    sleep 2
    read -r rss pss < <(memory_kib "$app_pid")
    add huevane first_rss "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
  fi
  end_program
  for name in "${programs[@]}"; do
    xdotool mousemove 960 540
    read -r startup app_pid window < <(start_program "$name")
    if [ "$round" -eq 0 ] || [ "$startup" = nan ]; then
      end_program
      continue
    fi
    echo "round $round: $name started in $startup ms"
    add "$name" startup "$startup"
    sleep 2
    read -r rss pss < <(memory_kib "$app_pid")
    add "$name" rss "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
    add "$name" pss "$(awk -v k="$pss" 'BEGIN { printf "%.1f", k / 1024 }')"
    [ "$name" = huevane ] && memory_by_file "$app_pid" >"$work/huevane-files.txt"
    enter_live_mode "$name" "$window"
    sleep 0.5
    read -r app x wakes < <(measure_cpu)
    add "$name" still "$app"
    add "$name" x_still "$x"
    add "$name" wakeups_still "$wakes"
    add_moving "$name" ""
    if [ "$name" = huevane ]; then
      # The same beside its window, over the empty desktop, where a picker is mostly used.
      xdotool mousemove 300 900
      sleep 1.5
      add_moving huevane desktop_
      xdotool mousemove 960 540
      sleep 1.5
    fi
    if [ "$name" = huevane ]; then
      for _ in 1 2 3; do
        sleep 0.3
        add huevane hotkey "$("$probe" hotkey "$window" 2>>"$work/stderr-probe")"
      done
    fi
    end_program
  done
done
app_pid=""

# When each plugin and library Qt loads by itself comes in during one more start (Qt's
# library log only, so the log costs little), and what the start then took to the first
# window. The probe silences the program, so a shell in between keeps its log.
xdotool mousemove 960 540
home="$work/home-timeline"
returning_home "$home"
read -r timeline_startup app_pid _ < <(HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  QT_LOGGING_RULES='qt.core.library.debug=true' QT_MESSAGE_PATTERN='%{time process} %{message}' \
  "$probe" launch sh -c 'exec "$0" 2>"$1"' "$huevane" "$work/timeline.txt")
sleep 1
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

median() { tr ' ' '\n' | awk '$1 != "" && $1 != "nan"' | sort -g | awk '{ v[NR] = $1 } END {
  if (NR == 0) { print "n/a"; exit } if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
med() { printf '%s' "${samples[$1,$2]:-}" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f\n", a / b }'; }
# "met" or missed; with a floor measured beside it, a figure over its target but under the
# floor is the floor's.
floored() { awk -v v="$1" -v t="$2" -v f="$3" 'BEGIN { if (v == "n/a") print "n/a"; else if (v <= t) print "met";
  else if (f != "n/a" && v <= f) print "under the floor"; else print "**missed**" }'; }
verdict() { floored "$1" "$2" n/a; }

# ---- In-process benchmarks -----------------------------------------------------------
inprocess="$work/inprocess.txt"
: >"$inprocess"
if [ "${HUEVANE_BENCH_INPROCESS:-1}" != 0 ]; then
  cmake --build "$build" --target bench_tick bench_platform bench_model bench_storage bench_colorlistview >/dev/null
  bench_args=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
  {
    echo "== bench_tick against this Xvfb with the real sampler (CPU: the whole process)"
    HUEVANE_BENCH_SCREEN=x11 "$build/bench/gui/bench_tick" "${bench_args[@]}" 2>&1 | grep -E 'median|^Benchmark'
    echo "== bench_platform (screen reads against this Xvfb; CPU: the whole process)"
    "$build/bench/platform/bench_platform" "${bench_args[@]}" 2>&1 | grep -E 'median|^Benchmark'
    echo "== bench_model"
    "$build/bench/model/bench_model" --benchmark_filter='Harmonious|Wheel' "${bench_args[@]}" 2>&1 | grep -E 'median|^Benchmark'
    echo "== bench_storage (colour list files)"
    "$build/bench/storage/bench_storage" 2>&1 | grep -E '^BM_|^Benchmark'
    echo "== bench_colorlistview"
    "$build/bench/gui/bench_colorlistview" "${bench_args[@]}" 2>&1 | grep -E 'median|^Benchmark'
    input="$work/colours.txt"
    awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++) {
      r = int(rand() * 256); g = int(rand() * 256); b = int(rand() * 256);
      if (i % 2) printf "%d, %d, %d\n", r, g, b; else printf "#%02X%02X%02X\n", r, g, b } }' >"$input"
    echo "== huevane-cli convert --to all, 1,000,000 lines of standard input (5 runs, seconds)"
    for _ in 1 2 3 4 5; do
      /usr/bin/time -f '%e %U %S' "$build/cli/huevane-cli" convert --to all <"$input" 2>&1 >/dev/null | tail -n 1
    done
  } >"$inprocess"
fi
convert_s=$(sed -n '/^== huevane-cli convert/,$p' "$inprocess" | awk 'NR > 1 { print $1 }' | median)
convert_rate=$(awk -v s="$convert_s" 'BEGIN { if (s == "n/a" || s == 0) print "n/a"; else printf "%.0f\n", 1000000 / s }')
convert_cpu_s=$(sed -n '/^== huevane-cli convert/,$p' "$inprocess" | awk 'NR > 1 { print $2 + $3 }' | median)
convert_cpu_rate=$(awk -v s="$convert_cpu_s" 'BEGIN { if (s == "n/a" || s == 0) print "n/a"; else printf "%.0f\n", 1000000 / s }')

# A figure of a benchmark line: field `field` (2: time, 4: CPU time) or the counter `field=`.
figure() {  # pattern field
  awk -v p="$1" -v f="$2" 'index($1, p) == 1 {
    if (f ~ /^[0-9]+$/) { print $f; exit }
    for (i = 1; i <= NF; i++) if (index($i, f "=") == 1) { v = substr($i, length(f) + 2); sub(/[a-zA-Z]+$/, "", v); print v; exit } }' "$inprocess"
}
or_na() { if [ -n "$1" ]; then echo "$1"; else echo n/a; fi; }
tick_cpu=$(or_na "$(figure 'BM_Tick/zoom:3/area:1/moved:1/process_time_median' 4)")
tick_worst=$(awk 'index($1, "BM_Tick/") == 1 && $1 ~ /moved:1.*median/ && $4 > m { m = $4 } END { print (m == "" ? "n/a" : m) }' "$inprocess")
two_places() { awk -v v="$1" 'BEGIN { if (v == "") print "n/a"; else printf "%.2f\n", v }'; }
still_requests=$(two_places "$(figure 'BM_Tick/zoom:3/area:1/moved:0/process_time_median' sampler_requests)")
moved_requests=$(two_places "$(figure 'BM_Tick/zoom:3/area:1/moved:1/process_time_median' sampler_requests)")
sample_ns=$(or_na "$(figure 'BM_SampleColor/area:1/process_time_median' 2)")
bare_ns=$(or_na "$(figure 'BM_OneGetImage1x1/process_time_median' 2)")
sample_ratio=$(ratio "$sample_ns" "$bare_ns")
load_ms=$(or_na "$(figure 'BM_Load/1000000' 2)")
save_ms=$(or_na "$(figure 'BM_SaveText/1000000' 2)")
html_ms=$(or_na "$(figure 'BM_SaveHtml/1000000' 2)")
kept_bytes=$(or_na "$(figure 'BM_Load/1000000' kept_bytes_per_entry)")
peak_bytes=$(or_na "$(awk '$1 ~ /\/1000000\// { for (i = 1; i <= NF; i++) if (index($i, "peak_bytes_per_entry=") == 1) {
  v = substr($i, 22); sub(/[a-zA-Z]+$/, "", v); if (v + 0 > m + 0) m = v } } END { print m }' "$inprocess")")

# ---- bench/RESULTS.md ------------------------------------------------------------------
row() {  # label key target unit [floor key]
  local h g k
  h=$(med huevane "$2"); g=$(med gpick "$2"); k=$(med kcolorchooser "$2")
  local target="—" met=""
  if [ -n "$3" ]; then target="≤ $3 $4" met=$(floored "$h" "$3" "$(if [ -n "${5:-}" ]; then med none "$5"; else echo n/a; fi)"); fi
  printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$1" "$h" "$g" "$k" "$(ratio "$h" "$g")" \
    "$(ratio "$h" "$k")" "$target" "$met"
}
{
  echo "# Benchmark results"
  echo
  echo "Written by \`scripts/bench-peers.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), one run of the script."
  echo
  echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $(nproc) CPUs shared with other work," \
    "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr);" \
    "Debian $(cat /etc/debian_version); Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null);" \
    "gpick $(dpkg-query -W -f='${Version}' gpick); kcolorchooser $(dpkg-query -W -f='${Version}' kcolorchooser)." \
    "Load average (1, 5, 15 min) at the start: $load_start; at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
  echo
  echo "Xvfb 1920×1080×24 with openbox; $runs rounds, the three programs in turn in each, medians;"
  echo "CPU time summed over all threads (schedstat), scaled to 20 s; memory from smaps_rollup 2 s after the"
  echo "first window. The X server figures include what the pointer mover (one xdotool) costs it: the empty"
  echo "desktop's are $(med none x_still) ms still and $(med none x_moving) ms moving per 20 s."
  echo "kcolorchooser is measured in its Pick Screen Color mode, gpick and Huevane as they start; Huevane as a"
  echo "returning user starts it (the language chosen), its very first start in rows of its own. The pointer"
  echo "moves at the screen's middle, over each program's own window, unless a row says otherwise."
  echo "bare_follower (bench/desktop) is the plainest Qt Widgets window that does what Huevane's window"
  echo "visibly does while the pointer moves: every 100 ms it asks the server where the pointer is and,"
  echo "when it moved, reads the 33×33 pixels round it and shows them three times enlarged, with the place"
  echo "as text. A figure over its target but under that floor is marked \"under the floor\"."
  echo
  echo "| Figure | Huevane | gpick | kcolorchooser | Huevane / gpick | Huevane / kcolorchooser | Target | |"
  echo "|---|---|---|---|---|---|---|---|"
  floor_row() { echo "| … a bare Qt Widgets window with a menu bar, the floor under that figure ($1) | $(med none "$2") | | | | | | |"; }
  first_row() { echo "| … Huevane's very first start, which asks for the language ($1) | $(med huevane "$2") | | | | | | |"; }
  row "Start-up to first window mapped (ms)" startup 60 ms
  floor_row ms bare_startup
  first_row ms first_startup
  row "Resident memory 2 s after (MiB)" rss 32 MiB
  floor_row MiB bare_rss
  first_row MiB first_rss
  row "Proportional memory 2 s after (MiB)" pss 25 MiB
  floor_row MiB bare_pss
  row "CPU, pointer still (ms per 20 s)" still 2 ms
  f=$(med none floor)
  echo "| … a bare X client asking the pointer every 100 ms, what any polling design costs here (ms per 20 s) | $f | | | | | | |"
  row "Wake-ups, pointer still (per s)" wakeups_still 1 /s
  # The pointer moves at the screen's middle, over each program's own window.
  over_bare() { echo "| … a bare Qt Widgets window with the pointer moving over it: Qt's own handling of the motion, a floor under that figure ($1) | $(med none "$2") | | | | | | |"; }
  beside() { echo "| … Huevane with the pointer moving beside its window, over the desktop ($1) | $(med huevane "$2") | | | | | $3 | $(if [ -n "$4" ]; then floored "$(med huevane "$2")" "$4" "$(med none "follower_$2")"; fi) |"; }
  follower() { echo "| … the plainest Qt window doing the same visible work (bare_follower), pointer $1: a floor under that figure ($2) | $(med none "$3") | | | | | | |"; }
  row "CPU, pointer moving over the window (ms per 20 s)" moving 100 ms follower_moving
  over_bare "ms per 20 s" bare_moving
  follower "over its window" "ms per 20 s" follower_moving
  beside "ms per 20 s" desktop_moving "≤ 100 ms" 100
  follower "beside its window" "ms per 20 s" follower_desktop_moving
  row "Wake-ups, pointer moving over the window (per s)" wakeups_moving "" ""
  over_bare "per s" bare_wakeups_moving
  follower "over its window" "per s" follower_wakeups_moving
  beside "per s" desktop_wakeups_moving "" ""
  follower "beside its window" "per s" follower_desktop_wakeups_moving
  row "X server CPU, pointer still (ms per 20 s)" x_still "" ""
  row "X server CPU, pointer moving over the window (ms per 20 s)" x_moving 60 ms follower_x_moving
  echo "| … the X server moving the pointer for an empty desktop, the floor under that figure (ms per 20 s) | $(med none x_moving) | | | | | | |"
  over_bare "ms per 20 s" bare_x_moving
  follower "over its window" "ms per 20 s" follower_x_moving
  beside "ms per 20 s" desktop_x_moving "≤ 60 ms" 60
  follower "beside its window" "ms per 20 s" follower_desktop_x_moving
  echo "| Moved tick at 3x, 1 pixel: CPU of the whole process (µs, bench_tick) | $tick_cpu | | | | | ≤ 750 µs | $(verdict "$tick_cpu" 750) |"
  echo "| Moved tick, worst of zooms 3x/9x/15x by areas 1/3/5 (µs CPU) | $tick_worst | | | | | ≤ 750 µs | $(verdict "$tick_worst" 750) |"
  echo "| X requests of the sampler per tick, still / moved | $still_requests / $moved_requests | | | | | 1 / 2 | $(awk -v a="$still_requests" -v b="$moved_requests" 'BEGIN { if (a == "n/a") print "n/a"; else print (a + 0 <= 1 && b + 0 <= 2 ? "met" : "**missed**") }') |"
  echo "| One 1-pixel sample (ns wall) / a bare client's 1×1 GetImage ($bare_ns ns) | $sample_ns | | | | | ≤ 2× | $sample_ratio× $(verdict "$sample_ratio" 2) |"
  echo "| 10^6-entry list: load / save text / save HTML (ms) | $load_ms / $save_ms / $html_ms | | | | | ≤ 1000 ms | $(awk -v a="$load_ms" -v b="$save_ms" 'BEGIN { if (a == "n/a") print "n/a"; else print (a + 0 <= 1000 && b + 0 <= 1000 ? "met" : "**missed**") }') |"
  echo "| 10^6-entry list: memory per entry, kept after load / peak of any operation (bytes) | $kept_bytes / $peak_bytes | | | | | ≤ 100 | $(verdict "$kept_bytes" 100) |"
  h=$(med huevane hotkey)
  echo "| Alt+X press to the new list entry painted (ms) | $h | | | | | ≤ 50 ms | $(verdict "$h" 50) |"
  echo "| \`huevane-cli convert --to all\` (colours/s, from stdin; wall / per CPU second) | $convert_rate / $convert_cpu_rate | | | | | ≥ 2,000,000 |" \
    "$(awk -v r="$convert_rate" 'BEGIN { if (r == "n/a") print "n/a"; else print (r >= 2000000 ? "met" : "**missed**") }') |"
  echo
  echo "All samples (ms, MiB):"
  echo
  echo '```'
  for key in "${!samples[@]}"; do echo "$key: ${samples[$key]}"; done | sort
  echo '```'
  echo
  echo "## What Huevane's memory is, by mapped file"
  echo
  echo "Proportional and resident memory 2 s after the first window, of the last round's Huevane, by"
  echo "mapped file (a library counts its code and data; PSS divides shared pages among the processes"
  echo "mapping them, so the Qt libraries weigh less when other Qt programs run). Largest 25, then totals."
  echo
  echo "| PSS (KiB) | RSS (KiB) | Mapping |"
  echo "|---|---|---|"
  if [ -s "$work/huevane-files.txt" ]; then
    head -n 25 "$work/huevane-files.txt" | awk '{ printf "| %d | %d | %s |\n", $1, $2, $3 }'
    awk '{ g = "other libraries"
           if ($3 ~ /libQt6/) g = "Qt libraries"; else if ($3 ~ /\/qt6\/plugins\//) g = "Qt plugins"
           else if ($3 ~ /huevane$/) g = "the program"; else if ($3 !~ /^\//) g = "heap, stack, anonymous"
           else if ($3 !~ /\.so/) g = "other files (fonts, caches)"
           p[g] += $1; r[g] += $2 }
         END { for (g in p) printf "| %d | %d | **%s** |\n", p[g], r[g], g }' "$work/huevane-files.txt" | sort -t'|' -k2 -rn
  fi
  echo
  echo "Plugins and libraries Qt loads by itself during one start, in seconds after the first of them"
  echo "(Qt's library log on); that start mapped its first window after $timeline_startup ms:"
  echo
  echo '```'
  grep 'loaded library' "$work/timeline.txt" | grep -v 'unloaded library' | sed 's/^ *//; s/"//g; s/ loaded library//' || true
  echo '```'
  echo
  echo "## In-process benchmarks"
  echo
  echo '```'
  cat "$inprocess"
  echo '```'
  echo
  echo "Other processes on the machine during the run (top CPU users at the end):"
  echo
  echo '```'
  ps -eo pcpu,etime,comm --sort=-pcpu | head -n 8
  echo '```'
} >"$results"
echo "Results written to $results"
