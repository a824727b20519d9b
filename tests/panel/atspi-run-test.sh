#!/bin/sh
# Runs a test as a screen reader meets the program: on a private X server (xvfb-run-test.sh) and a
# private session bus, where the accessibility bus is up and a screen reader is said to run (as
# Orca says when it starts) before the program starts, with Qt's bridge to it on.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "${XDG_RUNTIME_DIR:?}" && chmod 700 "$XDG_RUNTIME_DIR"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1
    exec sh "$0/../app/xvfb-run-test.sh" "$@"' "$here" "$@"
