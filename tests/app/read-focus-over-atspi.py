#!/usr/bin/python3
"""Follows the keyboard of one program over the accessibility bus, as a screen reader does: waits
for the program's next focus event, then reads the control it names (role, name) and that
control's children (role, name), the rows a reader walks through. Prints "ready" once it listens,
then one JSON object:

    {"event": {"role": ..., "name": ...} or null,
     "focused": {"role": ..., "name": ..., "children": [{"role": ..., "name": ...}, ...]} or null}

With no focus event within the time limit, "event" is null and "focused" is the control the
program's tree says is focused, if any.

    read-focus-over-atspi.py <process id> [seconds]
"""

import json
import sys

import pyatspi
from gi.repository import GLib


def describe(accessible, with_children):
    if accessible is None:
        return None
    read = {"role": accessible.getRoleName(), "name": accessible.name}
    if with_children:
        read["children"] = [describe(accessible.getChildAtIndex(i), False)
                            for i in range(accessible.childCount)]
    return read


def focused_in(accessible, depth=0):
    if accessible is None or depth > 60:
        return None
    if accessible.getState().contains(pyatspi.STATE_FOCUSED):
        return accessible
    for i in range(accessible.childCount):
        found = focused_in(accessible.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main():
    pid = int(sys.argv[1])
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    result = {"event": None, "focused": None}

    def on_focus(event):
        if event.detail1 != 1 or event.source is None:
            return
        try:
            if event.source.get_process_id() != pid:
                return
        except Exception:  # an object gone meanwhile
            return
        result["event"] = describe(event.source, False)
        result["focused"] = describe(event.source, True)
        pyatspi.Registry.stop()

    def give_up():
        app = application(pid)
        if app is not None:
            result["focused"] = describe(focused_in(app), True)
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add_seconds(seconds, give_up)
    print("ready", flush=True)
    pyatspi.Registry.start()
    print(json.dumps(result, ensure_ascii=False), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
