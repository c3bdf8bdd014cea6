#!/usr/bin/env python3
"""Reads the real program's run history over the accessibility bus (AT-SPI), as a screen reader
does: an entry's box describes its next and last run, and File, History... opened from the
keyboard lists the set's records newest first, until Escape closes it.

Usage: atspi_history.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when the X display, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import sys
import tempfile

from atspi_session import (find, nodes, press, program_window_and_app, run_copy, run_in_session,
                           wait_for, xdotool)

SCHEDULE = ("[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/usr/bin/true\r\nEnabled=1\r\n"
            "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=09:00AM\r\nDays=M\r\n")
# Two starts of entry 1 long ago, in the history file's own line form, oldest first.
RECORDS = ("1\t2020-06-01T09:00:01+00:00\t1\t2020-06-01T09:00\tstarted\tBackup\t4242\n"
           "1\t2020-06-08T09:00:02+00:00\t1\t2020-06-08T09:00\tstarted\tBackup\t4343\n")
EXPECTED_LINES = [
    "Mon 8 Jun 2020 9:00:02 AM 1 Backup started (process 4343)",
    "Mon 1 Jun 2020 9:00:01 AM 1 Backup started (process 4242)",
]
EXPECTED_LAST = "Last: Mon 8 Jun 9:00 AM, started (process 4343)"


def history_file_name(schedule_file, set_number):
    """The history file's name as the program makes it: the schedule file's stem, the 64-bit
    FNV-1a hash of its path, the set."""
    value = 0xcbf29ce484222325
    for byte in schedule_file.encode():
        value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return f"KORVALEN-{value:016x}-set{set_number}.history"


def history_lines(app):
    for role, _, node in nodes(app):
        if role == "list" and node.childCount:
            return [" ".join(node.getChildAtIndex(i).name.split()) for i in range(node.childCount)]
    return None


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = os.path.realpath(tempfile.mkdtemp(prefix="korvalen-atspi-"))
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        schedule_file = os.path.join(workdir, "KORVALEN.INI")
        with open(schedule_file, "w", newline="") as schedule:
            schedule.write(SCHEDULE)
        state = os.path.join(workdir, "state")
        os.makedirs(os.path.join(state, "korvalen"), mode=0o700)
        with open(os.path.join(state, "korvalen", history_file_name(schedule_file, 1)), "w") as f:
            f.write(RECORDS)
        return run_copy(program, workdir, lambda process: check(pyatspi, process),
                        XDG_STATE_HOME=state, TZ="UTC")
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def check(pyatspi, process):
    window, app, missing = program_window_and_app(pyatspi, process)
    if missing:
        print(missing)
        return 1

    faults = []
    def backup_box():
        return find(app, "check box", "Backup")
    box = wait_for(backup_box)
    description = box.description if box else None
    if not description or not description.startswith("Next: ") or EXPECTED_LAST not in description:
        faults.append(f"the Backup box is described as {description!r}")

    # The window manager may not have given the window the keyboard when the keys come; keys
    # that found no focus are pressed again.
    for _ in range(3):
        press(window, "alt+f", "h")
        if wait_for(lambda: history_lines(app), 5.0):
            break
    lines = history_lines(app)
    if lines != EXPECTED_LINES:
        faults.append(f"the History window lists {lines}")
    else:
        history = wait_for(lambda: xdotool("search", "--all", "--pid", str(process.pid),
                                           "--name", "^History of set 1$"))
        if not history:
            faults.append("no window captioned History of set 1")
        else:
            press(history[0], "Escape")
            if not wait_for(lambda: history_lines(app) is None, 5.0):
                faults.append("Escape did not close the History window")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run_in_session(__doc__, inner))
