#!/bin/sh
# The game started on its practice demo, for screenshot_test.sh (which passes --frames and
# --screenshot on). CRICKET_GAME is the game executable.
exec "${CRICKET_GAME:?}" --demo practice "$@"
