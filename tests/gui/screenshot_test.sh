#!/bin/sh
# Runs the game in its window for FRAMES frames, saves the last one and checks it with png_check.
# Skips (exit 77) where there is no display; scripts/test provides one through Xvfb.
# usage: screenshot_test.sh GAME CHECKER FRAMES [png_check options...]
set -eu
game=$1 checker=$2 frames=$3
shift 3
. "$(dirname "$0")/window_run.sh"
# The outside services' stand-ins as a test needs them (the consent form, fill rates...).
if [ -n "${CRICKET_STANDINS:-}" ]; then
    printf '%s\n' "$CRICKET_STANDINS" > "$CRICKET_DATA_DIR/standins.json"
fi
if "$game" --frames "$frames" --screenshot "$work/shot.png" && "$checker" "$work/shot.png" "$@"
then
    rm -rf "$work"
else
    echo "screenshot kept in $work/shot.png"
    exit 1
fi
