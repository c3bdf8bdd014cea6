#!/usr/bin/env python3
"""Reads the change panel of the real program over the accessibility bus (AT-SPI), as a screen
reader does: every control's role and name, the Days group's boxes, a switch's state, and the
time's label after a step from the keyboard.

Usage: atspi_change_panel.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when the X display, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import application, press, run_in_session, wait_for, walk, xdotool

SCHEDULE = ("[Schedule1-Entry2]\r\nTitle=Mail\r\nProgram=/usr/bin/true\r\nEnabled=1\r\n"
            "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=07:15AM\r\nDays=S\r\nCatchUp=1\r\n")

EXPECTED = [
    ("label", "Title:"), ("text", "Title"), ("label", "Program:"), ("text", "Program"),
    ("label", "07:15 Am"), ("push button", "Hour up"), ("push button", "Hour down"),
    ("push button", "Minute up"), ("push button", "Minute down"),
    ("check box", "Skip next run"), ("check box", "Alarm only"), ("check box", "Run once only"),
    ("check box", "Catch up if missed"), ("radio button", "Am"), ("radio button", "Pm"),
    ("push button", "Ok"), ("push button", "Cancel"), ("push button", "Browse"),
]
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]


def controls(app):
    return [(node.getRoleName(), node.name, node) for node in walk(app)]


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = tempfile.mkdtemp(prefix="korvalen-atspi-")
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        with open(os.path.join(workdir, "KORVALEN.INI"), "w", newline="") as schedule:
            schedule.write(SCHEDULE)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_STATE_HOME=os.path.join(workdir, "state"))
        process = subprocess.Popen([program, "1"], env=env, cwd=workdir,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            return check(pyatspi, process)
        finally:
            process.terminate()
            process.wait(timeout=10)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def check(pyatspi, process):
    # This copy's own window: another program's "Korvalen 1" may share the display.
    window = wait_for(lambda: xdotool("search", "--pid", str(process.pid), "--name",
                                      "^Korvalen 1$"))
    if not window:
        print("no window captioned Korvalen 1")
        return 1
    app = wait_for(lambda: application(pyatspi, process.pid))
    if app is None:
        print("the program is not on the accessibility bus")
        return 1
    # The window manager may not have given the window the keyboard when the keys come; keys
    # that found no focus are pressed again.
    def panel_shown():
        return any(name == "07:15 Am" for _, name, _ in controls(app))
    for _ in range(3):
        press(window[0], "alt+f", "c", "2")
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

    press(window[0], "ctrl+Up")
    if not wait_for(lambda: any(name == "08:15 Am" for _, name, _ in controls(app)), 5):
        faults.append("the time label does not read 08:15 Am after Ctrl+Up")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run_in_session(__doc__, inner))
