#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, then times
# `huevane-cli convert --to all` over 1,000,000 lines of standard input.
# The build directory is build/ unless HUEVANE_BUILD_DIR names another;
# arguments are passed on to every Google Benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-build.sh

mapfile -t benches < <(cmake --build "$build" --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\):.*/\1/p' | sort)
cmake --build "$build" --target huevane-cli "${benches[@]}"

for bench in "${benches[@]}"; do
  exe="$(find "$build/bench" -type f -name "$bench" -perm -u+x | head -n 1)"
  echo "== $bench"
  "$exe" "$@"
done

# A million typed colours, half in HTML and half as RGB numbers.
input="$(mktemp)"
trap 'rm -f "$input"' EXIT
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++) {
  r = int(rand() * 256); g = int(rand() * 256); b = int(rand() * 256);
  if (i % 2) printf "%d, %d, %d\n", r, g, b; else printf "#%02X%02X%02X\n", r, g, b } }' >"$input"
cli="$build/cli/huevane-cli"
echo "== huevane-cli convert --to all, 1,000,000 lines of standard input"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs 5 "'$cli' convert --to all <'$input'"
else
  time "$cli" convert --to all <"$input" >/dev/null
fi
