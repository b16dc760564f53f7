#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer, UndefinedBehaviorSanitizer and the
# leak checker, into build-asan/ (the sanitizers preset, which also holds the sanitizer
# options and suppressions). Any report fails the run. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake --preset sanitizers >/dev/null
fi
export CCACHE_BASEDIR=$PWD
cmake --build --preset sanitizers
# Instrumented code runs a few times slower; the preset's timeouts grow with it.
exec ctest --preset sanitizers -j"$(nproc)" "$@"
