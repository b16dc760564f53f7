#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite.
# Tests that need an X server start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
exec ctest --output-on-failure -j"$(nproc)" "$@"
