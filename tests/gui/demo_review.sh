#!/bin/sh
# The seeded computer match at its first leg-before review, for screenshot_test.sh (which
# passes --frames and --screenshot on): the first 3150 frames are stepped undrawn.
exec "${CRICKET_GAME:?}" --fixed-step --demo match --overs 2 --seed 12 --skip-frames 3150 "$@"
