#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for FUZZ_SECONDS (10 by
# default, as CI does; a long hunt sets, say, FUZZ_SECONDS=3600). The readers of the account
# list, profile copy, owned cars, settings record, language table and config files get any
# bytes; a crash or a broken round trip keeps its input under build-fuzz/findings/ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-10}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz -j"${BUILD_JOBS:-$(nproc)}"
mkdir -p "$BUILD_DIR/findings"
for name in AccountList ProfileCopy OwnedCars Settings LanguageTable ConfigParser; do
  corpus="$BUILD_DIR/corpus/$name"
  mkdir -p "$corpus"
  # Seeds: small records kept here, and the packaged table and configs as they ship.
  if [ -d "fuzz/corpus/$name" ]; then cp fuzz/corpus/"$name"/* "$corpus"/; fi
  if [ "$name" = LanguageTable ]; then cp assets/Languages/*.csv "$corpus"/; fi
  if [ "$name" = ConfigParser ]; then
    for f in assets/CarsConfig/*/*.ini; do cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"; done
  fi
  echo "fuzzing $name for ${SECONDS_EACH}s"
  "$BUILD_DIR/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$BUILD_DIR/findings/$name-" "$corpus" 2>"$BUILD_DIR/fuzz-$name.log" ||
    { tail -40 "$BUILD_DIR/fuzz-$name.log"; echo "fuzz: $name failed; its input is in $BUILD_DIR/findings/"; exit 1; }
done
