#!/usr/bin/env bash
# Sets everything up, builds and starts the picker.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/gui/huevane "$@"
