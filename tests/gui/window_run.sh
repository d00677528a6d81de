# Sourced by the window tests: skips (exit 77) where there is no display, which scripts/test
# provides through Xvfb, and gives the run a fresh data folder under $work.
if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no display; run under xvfb-run -a -s \"-screen 0 1280x720x24\""
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/cricket-gui-XXXXXX")
export CRICKET_DATA_DIR="$work/data"
mkdir -p "$CRICKET_DATA_DIR"
