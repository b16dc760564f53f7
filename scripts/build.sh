#!/usr/bin/env bash
# Configures (once, with the dev preset) and builds everything incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/setup.sh"
if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset dev >/dev/null
fi
cmake --build build
