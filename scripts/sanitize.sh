#!/usr/bin/env bash
# Builds the whole suite with the address, leak and undefined-behaviour sanitizers (float-to-int
# overflow too) into build-asan/ and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-asan}
BUILD_TYPE=RelWithDebInfo VELMORA_SANITIZE=ON VELMORA_BENCH=OFF BUILD_DIR="$BUILD_DIR" scripts/build.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
# The software GL driver is loaded and unloaded with each display connection; what it keeps is
# reported after it is gone, from a module without a name, which no suppression can match. Loaded
# from the start it stays, so its allocations carry its name (scripts/lsan.supp).
driver=$(find /usr/lib /usr/lib64 -name swrast_dri.so -print -quit 2>/dev/null || true)
[ -z "$driver" ] || export LD_PRELOAD=$driver
cd "$BUILD_DIR"
ctest --output-on-failure -j"${TEST_JOBS:-$(nproc)}"
