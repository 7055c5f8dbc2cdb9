#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to velmora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/velmora" "$@"
