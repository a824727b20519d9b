#!/usr/bin/python3
"""Reads every pop-up (combo box) of one program over the accessibility bus, as a screen reader
does: its name, and the entry it shows through the interfaces AT-SPI clients read it from (the
text, the value's text, a selected child). Prints one JSON object per pop-up on a line of its own.
With "alerts", reads the program's alerts instead (what a screen reader speaks as they show): their
name and whether they show.

    read-popups-over-atspi.py <process id> [alerts]
"""

import json
import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def entry_of(accessible):
    """The entry as a reader finds it: the text, then the value's text, then a selected child."""
    try:
        text = accessible.queryText()
        return "text", text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        value = accessible.queryValue()
        shown = getattr(value, "text", None)
        if shown:
            return "value", shown
    except NotImplementedError:
        pass
    for holder in [accessible] + [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]:
        try:
            selection = holder.querySelection()
        except NotImplementedError:
            continue
        if selection.nSelectedChildren > 0:
            return "selection", selection.getSelectedChild(0).name
    return "none", None


def walk(accessible, found, depth=0):
    if accessible is None or depth > 60:
        return
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        states = accessible.getState()
        how, shown = entry_of(accessible)
        found.append({
            "name": accessible.name,
            "entry": shown,
            "how": how,
            "showing": states.contains(pyatspi.STATE_SHOWING),
            "interfaces": sorted(pyatspi.listInterfaces(accessible)),
        })
        return  # its list is its own business
    for i in range(accessible.childCount):
        walk(accessible.getChildAtIndex(i), found, depth + 1)


def walk_alerts(accessible, found, depth=0):
    if accessible is None or depth > 60:
        return
    if accessible.getRole() == pyatspi.ROLE_ALERT:
        found.append({
            "name": accessible.name,
            "showing": accessible.getState().contains(pyatspi.STATE_SHOWING),
        })
    for i in range(accessible.childCount):
        walk_alerts(accessible.getChildAtIndex(i), found, depth + 1)


def main():
    pid = int(sys.argv[1])
    alerts = len(sys.argv) > 2 and sys.argv[2] == "alerts"
    app = application(pid)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        seen = ["%s (%d)" % (a.name, a.get_process_id()) for a in desktop if a is not None]
        print("no application with process id %d on the accessibility bus; there are: %s"
              % (pid, ", ".join(seen) or "none"), file=sys.stderr)
        return 2
    found = []
    if alerts:
        walk_alerts(app, found)
    else:
        walk(app, found)
    for item in found:
        print(json.dumps(item, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
