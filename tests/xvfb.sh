#!/bin/sh
# Runs a command on a fresh X server (Xvfb, through xvfb-run) with SDL's X11 video driver, for the
# tests that need a real window. Where no X server can be made it says why and exits 77, which
# ctest reports as skipped.
# xvfb-run -a takes the first free display from its start number, which two runs starting at once
# may both take: each starts from a number of its own.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: xvfb-run is not installed (Debian's xvfb), so no X server can be made"
    exit 77
fi
start=$((100 + $$ % 5000))
if ! xvfb-run -a -n "$start" -s "-screen 0 1280x720x24" true >/dev/null 2>&1; then
    echo "skipped: xvfb-run could not start an X server here"
    exit 77
fi
# On a busy machine xvfb-run can hand over a display that another server took in the same moment,
# and the program then finds no X server to open its window on: that is the test's server, not the
# program, failing, so it is tried again on a new server, twice at most.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
    env SDL_VIDEODRIVER=x11 PLAYTOWN_EXPECT_VIDEO_DRIVER=x11 \
        xvfb-run -a -n "$((start + 37 * attempt))" -s "-screen 0 1280x720x24" "$@" >"$out" 2>&1
    status=$?
    if [ "$status" -ne 0 ] && [ "$attempt" -lt 3 ] && grep -q "x11 not available" "$out"; then
        echo "the X server of try $attempt could not be reached; trying a new one"
        continue
    fi
    cat "$out"
    exit "$status"
done
