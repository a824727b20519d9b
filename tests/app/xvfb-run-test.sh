#!/bin/sh
# Runs a command on a private Xvfb display of its own (the server picks a free number), with Qt
# on its X11 platform, and stops the server afterwards. Used by the tests that need an X server.
# The screen is 1280 x 1024 unless VELMORA_XVFB_SCREEN gives another (as WIDTHxHEIGHTxDEPTH).
set -u

displayfile=$(mktemp)
Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "${VELMORA_XVFB_SCREEN:-1280x1024x24}" >"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT

tries=0
while [ ! -s "$displayfile" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done

DISPLAY=":$(head -n 1 "$displayfile")"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM
"$@"
