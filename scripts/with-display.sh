#!/usr/bin/env bash
# Runs a program that draws: as it is where a display is set, else under a virtual X server
# (Xvfb, with Mesa's software OpenGL) when xvfb-run is installed. Listing tests needs no display.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1 && [[ " $* " != *" --gtest_list_tests "* ]]; then
  export GAME_DISPLAY_REQUIRED=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
fi
exec "$@"
