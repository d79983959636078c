#!/usr/bin/env bash
# Installs what is missing (Debian), then configures and builds into ./build.
# Safe to run again: it installs nothing that is there and rebuilds only what
# changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config ccache qtbase5-dev qtbase5-dev-tools
  libqt5sql5-sqlite libqt5svg5-dev qttools5-dev-tools libjsoncpp-dev zlib1g-dev flex bison
  libbenchmark-dev sqlite3 xvfb xauth fonts-noto-cjk)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_SLOPPINESS="time_macros,include_file_mtime,include_file_ctime"
# Objects carry debug information, which names the build folder; without this
# ccache would hash that folder in and no second work tree could reuse them.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
jobs="${VELMO_JOBS:-$(nproc)}"
# Configure every time: cheap, and it picks up layer folders that appeared.
t0=$(date +%s)
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build > /dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
t1=$(date +%s)
cmake --build build -j "$jobs"
t2=$(date +%s)
echo "setup: configure $((t1 - t0)) s, build $((t2 - t1)) s on $jobs jobs"
