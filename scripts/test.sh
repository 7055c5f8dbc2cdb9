#!/usr/bin/env bash
# Sets up, builds and runs every test, then fuzzes the save and config readers briefly
# (scripts/fuzz.sh). Windowed checks need a display (CI runs this under xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$(nproc)")
scripts/fuzz.sh
