#!/usr/bin/env bash
# Builds the game and runs it, in a window where a display is present, else headless:
# bash scripts/game.sh [game flags, see --help]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target game
exec ./build/release/apps/game --assets assets "$@"
