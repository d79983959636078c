#!/usr/bin/env bash
# Rebuilds the committed images of resources/ from drawimages.cpp.
# Needs the Qt development packages and fonts-noto-cjk (scripts/setup.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O1 -fPIC "$here/drawimages.cpp" -o "$tmp/drawimages" $(pkg-config --cflags --libs Qt5Gui)
"$tmp/drawimages" "$here/.."
