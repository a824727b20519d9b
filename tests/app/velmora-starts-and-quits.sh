#!/bin/sh
# Starts the program on the current X display, waits for its main window, quits it through its
# Ctrl+Q key and expects a clean exit.
set -u
program="$1"

"$program" &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
if [ -z "$window" ]; then
    echo "the main window did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi

xdotool windowfocus --sync "$window"
xdotool key ctrl+q

tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "the program did not quit" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
wait "$pid"
