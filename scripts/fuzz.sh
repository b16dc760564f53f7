#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a while on a
# copy of its seed corpus (fuzz/corpus/<target>).
#   scripts/fuzz.sh [SECONDS] [TARGET...]   each target SECONDS long (default 300)
#   scripts/fuzz.sh --ci [TARGET...]        each 20 seconds, as CI runs them
# A crash stops the run with status 1; its input is kept in build-fuzz/crashes/<target>/
# and belongs, once fixed, in the ordinary test suite as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=300
if [ "${1:-}" = "--ci" ]; then
  seconds=20
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
all=(typedcolor colorlist inidocument settings cliargs instancemessage)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

# clang with libFuzzer and the sanitizer runtimes.
scripts/setup.sh clang libclang-rt-14-dev

build=${HUEVANE_FUZZ_BUILD:-build-fuzz}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset fuzzing -B "$build" >/dev/null
fi
export CCACHE_BASEDIR=$root
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  crashes=$build/crashes/$t
  mkdir -p "$corpus" "$crashes"
  log=$build/fuzz-$t.log
  echo "fuzz_$t: ${seconds}s"
  # New inputs go to the working corpus; the committed seeds are only read.
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$corpus" "fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | tr '\n' ' '
    echo
  else
    status=1
    echo "fuzz_$t FAILED; its input is in $crashes/, the report in $log:" >&2
    grep -A30 -m1 -E 'ERROR|runtime error|deadly signal' "$log" >&2 || tail -30 "$log" >&2
  fi
done
exit $status
