#!/usr/bin/env python3
"""Opens the real program's Print Setup from the keyboard and uses it as a screen reader user
does (AT-SPI): the printer list is named by its label, and OK with a PDF file in a folder that
does not exist keeps the dialog open, says why, and chooses nothing.

Usage: atspi_print_setup.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when the X display, dbus-run-session, xdotool or pyatspi is missing.
"""
import os
import shutil
import sys
import tempfile

from atspi_session import (START_TIMEOUT_S, application, find, nodes, press, run_copy,
                           run_in_session, wait_for, xdotool)

def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    workdir = os.path.realpath(tempfile.mkdtemp(prefix="korvalen-atspi-setup-"))
    try:
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        shutil.copy(os.path.join(os.path.dirname(executable), "korvalen-print.so"), workdir)
        config = os.path.join(workdir, "config")
        return run_copy(program, workdir, lambda process: check(pyatspi, process, workdir, config),
                        XDG_CONFIG_HOME=config, XDG_STATE_HOME=os.path.join(workdir, "state"))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def windows_named(process, name):
    return xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name",
                   "^" + name + "$")


def check(pyatspi, process, workdir, config):
    main = wait_for(lambda: windows_named(process, "Korvalen 1"), START_TIMEOUT_S)
    if not main:
        print("no window captioned Korvalen 1")
        return 1
    setup = None
    for _ in range(3):
        press(main[0], "alt+f", "s")
        setup = wait_for(lambda: windows_named(process, "Print Setup"), 5.0)
        if setup:
            break
    if not setup:
        print("File, Print Setup opened no window captioned Print Setup")
        return 1
    app = wait_for(lambda: application(pyatspi, process.pid), START_TIMEOUT_S)
    if app is None:
        print("the program is not on the accessibility bus")
        return 1

    faults = []
    printers = wait_for(lambda: find(app, "list", "Printer"))
    if printers is None:
        names = [name for role, name, _ in nodes(app) if role == "list"]
        print(f"no list named Printer; the lists are named {names}")
        return 1

    # The PDF file printer comes last; its file goes into a folder that is not there.
    press(setup[0], "End")
    missing = os.path.join(workdir, "missing", "report.pdf")
    field = wait_for(lambda: (lambda node: node if node is not None and node.getState().contains(
        pyatspi.STATE_ENABLED) else None)(find(app, "text", "PDF file")))
    if field is None:
        print("the PDF file field is not there, or not enabled for the PDF file printer")
        return 1
    field.queryEditableText().setTextContents(missing)
    press(setup[0], "Return")
    folder = os.path.dirname(missing)
    told = wait_for(lambda: find(app, "label") and next(
        (name for role, name, _ in nodes(app) if role == "label" and "does not exist" in name),
        None), 5.0)
    if not told or folder not in told:
        faults.append(f"OK with a missing folder says {told!r}")
    if not windows_named(process, "Print Setup"):
        faults.append("OK with a missing folder closed Print Setup")
    else:
        press(setup[0], "Escape")
        if not wait_for(lambda: not windows_named(process, "Print Setup"), 5.0):
            faults.append("Escape did not close Print Setup")
    win_ini = os.path.join(config, "korvalen", "win.ini")
    if os.path.exists(win_ini) and "missing" in open(win_ini, errors="replace").read():
        faults.append("the missing folder's file became the printer")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run_in_session(__doc__, inner))
