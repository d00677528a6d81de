#!/bin/sh
# One menu screen opened directly (the game's --screen option), for screenshot_test.sh.
exec "${CRICKET_GAME:?}" --screen "${CRICKET_SCREEN:?}" "$@"
