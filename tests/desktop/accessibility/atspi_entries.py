#!/usr/bin/env python3
"""Finds the entries of the real program over the accessibility bus (AT-SPI), as a screen reader
user does, with real keys: File > Change Program and Delete Program name each entry after its
number; the change panel says which entry it edits; switching entries with an edit asks Save,
Discard or Cancel, and Cancel and Discard do what they say; Ok on a new entry saved off offers to
switch it on; Enter on an entry in the list opens it.

Usage: atspi_entries.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when the X display, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import sys
import tempfile

from atspi_session import (nodes, press, program_window_and_app, run_copy, run_in_session, wait_for,
                           xdotool)

SCHEDULE = ("[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/usr/bin/true\r\nEnabled=1\r\n"
            "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=09:00AM\r\nDays=M\r\n"
            "[Schedule1-Entry2]\r\nTitle=Mail\r\nEnabled=0\r\n")
ENTRY_ITEMS = ["1 Backup", "2 Mail", "3 Program 3", "4 Program 4", "5 Program 5"]


def named(app, role, name):
    return [node for r, n, node in nodes(app) if (r, n) == (role, name)]


def submenu_items(app, title):
    """The item names of the submenu that the menu item named title opens."""
    for role, name, node in nodes(app):
        if role == "menu item" and name == title:
            return [item_name for item_role, item_name, item in nodes(node)
                    if item is not node and item_role == "menu item"]
    return None


def ini_value(path, section, key):
    with open(path, newline="", encoding="latin-1") as schedule:
        current = None
        for line in schedule.read().splitlines():
            if line.startswith("["):
                current = line.strip("[]")
            elif current == section and line.split("=", 1)[0] == key:
                return line.split("=", 1)[1]
    return None


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = tempfile.mkdtemp(prefix="korvalen-atspi-")
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        schedule_file = os.path.join(workdir, "KORVALEN.INI")
        with open(schedule_file, "w", newline="") as schedule:
            schedule.write(SCHEDULE)
        return run_copy(program, workdir,
                        lambda process: check(pyatspi, process, schedule_file),
                        XDG_STATE_HOME=os.path.join(workdir, "state"))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def check(pyatspi, process, schedule_file):
    window, app, missing = program_window_and_app(pyatspi, process)
    if missing:
        print(missing)
        return 1
    faults = []

    # The submenus, open as the user opens them; keys that found no focus are pressed again.
    def change_items():
        return submenu_items(app, "Change Program...") == ENTRY_ITEMS
    for _ in range(3):
        press(window, "alt+f", "c")
        if wait_for(change_items, 5.0):
            break
    if not change_items():
        faults.append(f"Change Program... holds {submenu_items(app, 'Change Program...')}")
    if submenu_items(app, "Delete Program...") != ENTRY_ITEMS:
        faults.append(f"Delete Program... holds {submenu_items(app, 'Delete Program...')}")

    # Entry 2's panel names it; an edit there is asked about when entry 4 is chosen.
    press(window, "2")
    if not wait_for(lambda: named(app, "label", "Entry 2"), 5):
        faults.append("the change panel does not say Entry 2")
        return report(faults)
    press(window, "E", "D", "I", "T", "E", "D", "space")

    def asked():
        return all(named(app, "push button", name) for name in ("Save", "Discard", "Cancel"))
    press(window, "alt+f", "c", "4")
    if not wait_for(asked, 5):
        faults.append("choosing entry 4 with an edit asks nothing")
        return report(faults)
    xdotool("key", "c")
    if not wait_for(lambda: not asked(), 5) or not named(app, "label", "Entry 2"):
        faults.append("Cancel does not keep entry 2's panel")
    titles = [node for node in named(app, "text", "Title")]
    if not titles or "EDITED" not in titles[0].queryText().getText(0, -1):
        faults.append("Cancel does not keep the typed title")

    press(window, "alt+f", "c", "4")
    if not wait_for(asked, 5):
        faults.append("choosing entry 4 again asks nothing")
        return report(faults)
    xdotool("key", "d")
    if not wait_for(lambda: named(app, "label", "Entry 4"), 5):
        faults.append("Discard does not open entry 4")
        return report(faults)
    if ini_value(schedule_file, "Schedule1-Entry2", "Title") != "Mail":
        faults.append("Discard saved entry 2")

    # Entry 4 is new: given a day (Tab from the Title edit to the Program edit, then Monday) and
    # saved with Ok, it offers to be switched on.
    press(window, "Tab", "Tab", "space", "alt+o")
    if not wait_for(lambda: named(app, "push button", "Yes") and named(app, "push button", "No"), 5):
        faults.append("Ok on the new entry 4 does not offer to switch it on")
        return report(faults)
    xdotool("key", "y")
    if not wait_for(lambda: ini_value(schedule_file, "Schedule1-Entry4", "Enabled") == "1", 5):
        faults.append("Yes does not switch entry 4 on")
    box = named(app, "check box", "Program 4")
    if not box or not box[0].getState().contains(pyatspi.STATE_CHECKED):
        faults.append("entry 4's box is not ticked in the list")

    # The list came back with the focus on entry 4: Enter opens it again.
    press(window, "Return")
    if not wait_for(lambda: named(app, "label", "Entry 4"), 5):
        faults.append("Enter on entry 4 in the list does not open it")
    return report(faults)


def report(faults):
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run_in_session(__doc__, inner))
