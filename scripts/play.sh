#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Quillory in a play folder
# outside the source tree, seeded once with the starter levels.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

build=${QUILLORY_PLAY_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORY_TESTS=OFF -DQUILLORY_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillory game_data

play=${QUILLORY_PLAY_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/quillory-play}
if [ ! -d "$play/GameData/Levels" ]; then
  mkdir -p "$play"
  cp -r "$build/game-data/GameData" "$play/"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; to play without one run: xvfb-run -s '-screen 0 1366x768x24' $0" >&2
  exit 1
fi
cd "$play"
exec "$build/quillory"
