# Sourced by the benchmark scripts, from the project root: installs what is missing and
# sets `build` to a configured Release build directory (build/ unless HUEVANE_BUILD_DIR
# names another). Timings of any other build would mislead.
"$PWD/scripts/setup.sh"
build="${HUEVANE_BUILD_DIR:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset dev -B "$build" >/dev/null
fi
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
  echo "$(basename "$0"): $build is not a Release build" >&2
  exit 2
fi
