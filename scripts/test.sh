#!/usr/bin/env bash
# Checks that the layers point one way and that controller JSON is read only
# through the lenient reader, sets everything up like the run
# command, then runs the whole test suite through CTest on the offscreen
# platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check_layers.sh
scripts/check_json_reads.sh
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cd build
t0=$(date +%s)
status=0
ctest --output-on-failure -j "${VELMO_TEST_JOBS:-$(nproc)}" "$@" || status=$?
echo "test: suites $(( $(date +%s) - t0 )) s"
exit $status
