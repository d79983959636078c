#!/usr/bin/env bash
# Builds the fuzz targets with clang into ./build-fuzz, writes their seed
# corpora and runs one target with fatal sanitizers on one core.
#   fuzz/run.sh <frame|jobparser|instruction|simulator> [seconds] [libFuzzer options...]
# The corpus grows in build-fuzz/corpus/<target>; findings land in
# build-fuzz/findings/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target: frame, jobparser, instruction or simulator}
seconds=${2:-600}
shift $(( $# > 1 ? 2 : 1 ))

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DVELMO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_BUILD_TESTS=OFF -DVELMO_BUILD_BENCH=OFF > /dev/null
fi
cmake --build build-fuzz -j "${VELMO_JOBS:-2}" --target "fuzz_$target" make_seeds

seeds=build-fuzz/seeds
build-fuzz/fuzz/make_seeds "$seeds" simulator tests/program/corpus/* > /dev/null
corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
mkdir -p "$corpus" "$findings"
case $target in
  frame) from=$seeds/frame; maxlen=140000 ;;        # two frames at the 65,535-byte limit
  jobparser) from=tests/program/corpus; maxlen=65536 ;;
  instruction) from=$seeds/instruction; maxlen=65536 ;;
  simulator) from=$seeds/simulator; maxlen=140000 ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
exec "build-fuzz/fuzz/fuzz_$target" "$corpus" "$from" -max_len=$maxlen -max_total_time="$seconds" \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@"
