#!/usr/bin/env python3
"""Reads the change panel of the real program over the accessibility bus (AT-SPI), as a screen
reader does: every control's role and name, the Days group's boxes, a switch's state, the time
as a spin button with its value, reached by Tab and stepped by Up with the change announced, and
the one menu bar that holds File and Help, whose items name no shortcut in their names.

Usage: atspi_change_panel.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when the X display, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import sys
import tempfile

from atspi_session import nodes, press, program_window_and_app, run_copy, run_in_session, wait_for

SCHEDULE = ("[Schedule1-Entry2]\r\nTitle=Mail\r\nProgram=/usr/bin/true\r\nEnabled=1\r\n"
            "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=07:15AM\r\nDays=S\r\nCatchUp=1\r\n")

EXPECTED = [
    ("label", "Title:"), ("text", "Title"), ("label", "Program:"), ("text", "Program"),
    ("spin button", "Time"), ("push button", "Hour up"), ("push button", "Hour down"),
    ("push button", "Minute up"), ("push button", "Minute down"),
    ("check box", "Skip next run"), ("check box", "Alarm only"), ("check box", "Run once only"),
    ("check box", "Catch up if missed"), ("radio button", "Am"), ("radio button", "Pm"),
    ("push button", "Ok"), ("push button", "Cancel"), ("push button", "Browse"),
]
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]


def controls(app):
    return nodes(app)


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = tempfile.mkdtemp(prefix="korvalen-atspi-")
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        with open(os.path.join(workdir, "KORVALEN.INI"), "w", newline="") as schedule:
            schedule.write(SCHEDULE)
        return run_copy(program, workdir, lambda process: check(pyatspi, process),
                        XDG_STATE_HOME=os.path.join(workdir, "state"))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check_time(pyatspi, window, found):
    """Tab from the Title edit reaches the time; Up steps its hour and is announced on it."""
    times = [node for role, name, node in found if (role, name) == ("spin button", "Time")]
    if len(times) != 1:
        return []
    time = times[0]
    faults = []
    if text_of(time) != "7:15 AM":
        faults.append(f"the time reads {text_of(time)!r}, not '7:15 AM'")
    announced = []

    def on_value(event):
        if event.source == time:
            announced.append(text_of(event.source))
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    from gi.repository import GLib  # noqa: E402  (pyatspi brings GLib)

    def pumped(condition):
        def check():
            while GLib.MainContext.default().iteration(False):
                pass
            return condition()
        return check
    press(window, *["Tab"] * 9)
    if not wait_for(pumped(lambda: time.getState().contains(pyatspi.STATE_FOCUSED)), 5):
        faults.append("nine Tabs from the Title edit do not focus the time")
    press(window, "Up")
    if not wait_for(pumped(lambda: text_of(time) == "8:15 AM"), 5):
        faults.append(f"the time reads {text_of(time)!r} after Up, not '8:15 AM'")
    if not wait_for(pumped(lambda: "8:15 AM" in announced), 5):
        faults.append(f"the step was not announced on the time: {announced}")
    press(window, "ctrl+Up")
    if not wait_for(pumped(lambda: text_of(time) == "9:15 AM"), 5):
        faults.append("the time does not read 9:15 AM after Ctrl+Up")
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
    return faults


def check_menu_bar(pyatspi, app, window, found):
    """One menu bar holds File and Help, and Right from the open File menu opens Help; no item's
    name holds the tab before its shortcut."""
    faults = []
    bars = [node for role, _, node in found if role == "menu bar"]
    if len(bars) != 1:
        return [f"{len(bars)} menu bars"]
    entries = [bars[0].getChildAtIndex(i) for i in range(bars[0].childCount)]
    menus = [entry.name for entry in entries if entry.getRoleName() != "separator"]
    if menus != ["File", "Help"]:
        faults.append(f"the menu bar holds {menus}")
    items = [(role, name) for role, name, _ in found if role == "menu item"]
    if not any(name == "Print Schedules" for _, name in items):
        faults.append(f"no menu item Print Schedules among {items}")
    faults += [f"the menu item {name!r} holds a tab" for _, name in items if "\t" in name]

    def help_open():
        return any(role == "menu item" and name == "Contents"
                   and node.getState().contains(pyatspi.STATE_SHOWING)
                   for role, name, node in controls(app))
    press(window, "alt+f", "Right")
    if not wait_for(help_open, 5):
        faults.append("Right from the File menu does not open the Help menu")
    press(window, "Escape", "Escape")
    return faults


def check(pyatspi, process):
    # This copy's own window: another program's "Korvalen 1" may share the display.
    window, app, missing = program_window_and_app(pyatspi, process)
    if missing:
        print(missing)
        return 1
    # The window manager may not have given the window the keyboard when the keys come; keys
    # that found no focus are pressed again.
    def panel_shown():
        return any(name == "Time" for _, name, _ in controls(app))
    for _ in range(3):
        press(window, "alt+f", "c", "2")
        if wait_for(panel_shown, 5.0):
            break
    if not panel_shown():
        print("no change panel on the accessibility bus:", [c[:2] for c in controls(app)])
        return 1

    faults = []
    found = controls(app)
    for role, name in EXPECTED:
        count = sum(1 for r, n, _ in found if (r, n) == (role, name))
        if count != 1:
            faults.append(f"{role} \"{name}\" found {count} times")
    groups = [node for role, name, node in found if name == "Days" and node.childCount]
    if len(groups) != 1:
        faults.append(f"the Days group found {len(groups)} times")
    else:
        boxes = [(groups[0].getChildAtIndex(i).getRoleName(), groups[0].getChildAtIndex(i).name)
                 for i in range(groups[0].childCount)]
        if boxes != [("check box", day) for day in DAYS]:
            faults.append(f"the Days group holds {boxes}")
    catch_up = [node for role, name, node in found
                if (role, name) == ("check box", "Catch up if missed")]
    if catch_up and not catch_up[0].getState().contains(pyatspi.STATE_CHECKED):
        faults.append("the Catch up if missed box is not reported checked")
    title = [node for role, name, node in found if (role, name) == ("text", "Title")]
    if title and not title[0].getState().contains(pyatspi.STATE_FOCUSED):
        faults.append("the Title edit is not reported focused")
    if title:
        labels = [relation.getTarget(0).name for relation in title[0].getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if labels != ["Title:"]:
            faults.append(f"the Title edit is labelled by {labels}")

    faults += check_time(pyatspi, window, found)
    faults += check_menu_bar(pyatspi, app, window, found)

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run_in_session(__doc__, inner))
