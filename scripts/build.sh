#!/usr/bin/env bash
# Configures and builds into build/ (BUILD_TYPE=Debug or VELMORA_SANITIZE=ON to change the kind, BUILD_JOBS to limit jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# Paths under the checkout are hashed relative to it, so checkouts side by side share the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DVELMORA_SANITIZE="${VELMORA_SANITIZE:-OFF}" -DVELMORA_BENCH="${VELMORA_BENCH:-ON}" >/dev/null
cmake --build "$BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}"
