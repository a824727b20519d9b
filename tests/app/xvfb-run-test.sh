#!/bin/sh
# Runs a command on a private Xvfb display of its own (the server picks a free number), with Qt
# on its X11 platform, and stops the server afterwards. Used by the tests that need an X server.
# VELMORA_XVFB_SCREENS lists the sizes of the display's X screens (:N.0, :N.1, …), one by default.
set -u

screens=""
number=0
for size in ${VELMORA_XVFB_SCREENS:-1280x1024x24}; do
    screens="$screens -screen $number $size"
    number=$((number + 1))
done

displayfile=$(mktemp)
# shellcheck disable=SC2086 # one word per option
Xvfb -displayfd 1 -nolisten tcp -noreset $screens >"$displayfile" 2>/dev/null &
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
