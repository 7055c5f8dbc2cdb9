#!/usr/bin/env bash
# Sets up, builds and runs every test, runs them again built with the sanitizers
# (scripts/sanitize.sh), then fuzzes the save and config readers briefly (scripts/fuzz.sh).
# Windowed checks need a display (CI runs this under xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
scripts/fuzz.sh
