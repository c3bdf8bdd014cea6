#!/usr/bin/env python3
"""Opens the real program's help with F1 on a 1280x800 screen at twice the scale, as on a small
laptop, and reads it as a screen reader does (AT-SPI): the help window fits the screen, and its
text is a document named by the page's title, with headings, and without the text engine's
private marks.

Usage: atspi_help.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when Xvfb, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import (START_TIMEOUT_S, application, nodes, press, run_copy, run_in_session,
                           skip, wait_for, xdotool)

SCREEN = (1280, 800)
HEADINGS = ["Korvalen Help", "Getting started", "Changing an entry", "Printing the schedule"]


def private_marks(text):
    """Characters of the private use area or noncharacters, which no reader can speak."""
    return sorted({f"U+{ord(c):04X}" for c in text
                   if 0xE000 <= ord(c) <= 0xF8FF or 0xFDD0 <= ord(c) <= 0xFDEF or c == "\ufffc"})


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = os.path.realpath(tempfile.mkdtemp(prefix="korvalen-atspi-help-"))
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        shutil.copy(os.path.join(os.path.dirname(executable), "korvalen.hlp"), workdir)
        return run_copy(program, workdir, lambda process: check(pyatspi, process),
                        QT_SCALE_FACTOR="2", XDG_CONFIG_HOME=os.path.join(workdir, "config"),
                        XDG_STATE_HOME=os.path.join(workdir, "state"))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def geometry(window):
    """The window's place and size on the screen, from xdotool's shell form."""
    lines = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True).stdout.split()
    values = dict(line.split("=", 1) for line in lines if "=" in line)
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def check(pyatspi, process):
    main = wait_for(lambda: xdotool("search", "--all", "--pid", str(process.pid), "--name",
                                    "^Korvalen 1$"), START_TIMEOUT_S)
    if not main:
        print("no window captioned Korvalen 1")
        return 1
    help_window = None
    for _ in range(3):
        press(main[0], "F1")
        help_window = wait_for(lambda: xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name",
                                               "^Korvalen Help$"), 5.0)
        if help_window:
            break
    if not help_window:
        print("F1 opened no window captioned Korvalen Help")
        return 1

    faults = []
    x, y, width, height = geometry(help_window[0])
    if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
        faults.append(f"the help window takes {width}x{height} at {x},{y} on a "
                      f"{SCREEN[0]}x{SCREEN[1]} screen")

    app = wait_for(lambda: application(pyatspi, process.pid), START_TIMEOUT_S)
    if app is None:
        print("the program is not on the accessibility bus")
        return 1

    def help_document():
        return next((node for role, name, node in nodes(app)
                     if (role, name) == ("document frame", "Korvalen Help") and node.childCount),
                    None)
    document = wait_for(help_document)
    if document is None:
        roles = sorted({role for role, _, _ in nodes(app)})
        faults.append(f"no document named Korvalen Help; the roles are {roles}")
    else:
        headings = [document.getChildAtIndex(i).name for i in range(document.childCount)
                    if document.getChildAtIndex(i).getRoleName() == "heading"]
        missing = [heading for heading in HEADINGS if heading not in headings]
        if missing:
            faults.append(f"the headings {missing} are missing from {headings[:8]}")
        text_interface = document.queryText()
        text = text_interface.getText(0, -1)
        if "Korvalen starts programs and sounds alarms" not in text:
            faults.append(f"the document's text begins {text[:80]!r}")
        marks = private_marks(text)
        if marks:
            faults.append(f"the document's text holds {marks}")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


def with_small_screen():
    """Runs the check on an X screen of its own, 1280x800."""
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as displays:
            number = displays.readline().strip()
        if not number:
            print("Xvfb gave no display")
            return 1
        os.environ["DISPLAY"] = ":" + number
        return run_in_session(__doc__, inner)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    if os.environ.get("KORVALEN_ATSPI_SESSION") == "1":
        sys.exit(run_in_session(__doc__, inner))
    sys.exit(with_small_screen())
