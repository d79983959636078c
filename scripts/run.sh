#!/usr/bin/env bash
# Builds, starts the controller simulator on loopback and the pendant against
# it. All pendant data lives under the scratch device root (default
# ./.scratch/root); nothing outside it is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export VELMO_ROOT="${VELMO_ROOT:-$PWD/.scratch/root}"
export VELMO_CONTROLLER_IP="${VELMO_CONTROLLER_IP:-127.0.0.1}"
export VELMO_LINK_PORT="${VELMO_LINK_PORT:-6000}"
export VELMO_FILE_PORT="${VELMO_FILE_PORT:-5000}"
mkdir -p "$VELMO_ROOT"

./build/simulator/velmo-sim --link-port "$VELMO_LINK_PORT" --file-port "$VELMO_FILE_PORT" \
  --question-ms "${VELMO_SIM_QUESTION_MS:-8000}" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
sleep 0.5

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display; starting the pendant under Xvfb"
  exec xvfb-run -a -s "-screen 0 1400x900x24" ./build/pendant/velmo "$@"
fi
./build/pendant/velmo "$@"
