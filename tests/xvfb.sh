#!/bin/sh
# Runs a command on a fresh X server (Xvfb, through xvfb-run) with SDL's X11 video driver, for the
# tests that need a real window. Where no X server can be made it says why and exits 77, which
# ctest reports as skipped.
# xvfb-run -a takes the first free display from its start number, which two runs starting at once
# may both take: each starts from a number of its own.
start=$((100 + $$ % 5000))
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: xvfb-run is not installed (Debian's xvfb), so no X server can be made"
    exit 77
fi
if ! xvfb-run -a -n "$start" -s "-screen 0 1280x720x24" true >/dev/null 2>&1; then
    echo "skipped: xvfb-run could not start an X server here"
    exit 77
fi
exec env SDL_VIDEODRIVER=x11 PLAYTOWN_EXPECT_VIDEO_DRIVER=x11 xvfb-run -a -n "$start" -s "-screen 0 1280x720x24" "$@"
