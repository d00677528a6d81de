#!/bin/sh
# The seeded one-over computer match played to its end in the window at sixty steps a drawn
# frame: its ball and result lines must be the headless run's, step for step.
# usage: demo_match_speed.sh GAME
set -eu
game=$1
. "$(dirname "$0")/window_run.sh"
"$game" --headless --frames 100000 --demo match --overs 1 --seed 3 > "$work/headless.txt" 2> "$work/headless.log"
"$game" --demo match --overs 1 --seed 3 --speed 60 > "$work/window.txt" 2> "$work/window.log"
if ! grep -q '^result: ' "$work/window.txt"; then
    echo "the window run ended without a result line; its output is in $work/window.txt"
    exit 1
fi
if ! cmp -s "$work/headless.txt" "$work/window.txt"; then
    echo "the window run played other balls than the headless run:"
    diff "$work/headless.txt" "$work/window.txt" || true
    exit 1
fi
rm -rf "$work"
