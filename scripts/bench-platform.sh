#!/usr/bin/env bash
# Times the screen sampler against an X server (medians of 9 runs): one pixel, a 5 × 5
# average, a 33 × 33 read magnified to 99 × 99, and a 5 × 5 average read as 25
# one-pixel requests; then one main-window tick with the real sampler. Without DISPLAY
# the benchmarks start an Xvfb of their own.
# The build directory is build/ unless HUEVANE_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-build.sh
cmake --build "$build" --target bench_platform bench_tick
"$build/bench/platform/bench_platform" --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true "$@"
# One tick of the main window with the real sampler.
HUEVANE_BENCH_SCREEN=x11 exec "$build/bench/gui/bench_tick" --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true "$@"
