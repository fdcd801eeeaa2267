#!/usr/bin/env bash
# Installs what is missing (Debian 12), then configures and builds Liftwise.
# Safe to run again: it installs nothing and rebuilds only what changed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LIFTWISE_BUILD_DIR:-$here/build}"

packages=(
  build-essential cmake ninja-build pkg-config lld
  libsqlite3-dev desktop-file-utils appstream
  qt6-base-dev libqt6sql6-sqlite qt6-charts-dev qt6-multimedia-dev
  qt6-webengine-dev qt6-svg-dev libgl-dev libxkbcommon-dev
  libhunspell-dev hunspell-en-us
  xvfb xauth clang-format poppler-utils
)
"$here/scripts/install-packages.sh" "${packages[@]}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
