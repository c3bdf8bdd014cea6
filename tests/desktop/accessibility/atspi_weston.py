#!/usr/bin/env python3
"""Runs the real program on a Wayland desktop, weston with its headless back end, natively and
through Xwayland side by side, and follows it over the accessibility bus (AT-SPI), as a screen
reader does: the main window comes up, the change panel opens from the menu and Cancel closes
it, File, Print Schedules prints the report to a PDF file, an alarm due at the first tick shows
its box and OK answers it, and File, Exit ends the program with code 0. Neither copy says anything on standard error, save the sound library's
complaints on a machine without a sound card.

Usage: atspi_weston.py KORVALEN_EXECUTABLE
Exits 77 (skipped) when weston, dbus-run-session or pyatspi is missing; without Xwayland only
the native run is made, and the script says so.
"""
import datetime
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

from atspi_session import application, find, run_in_session, skip, wait_for

SOCKET = "korvalen-test"
FIRST_TICK_TIMEOUT_S = 50
TIMEOUT_S = 30
# The sanitizer build's native copy unwinds every allocation in full (see below) and starts
# slowly on a machine busy with the other tests.
START_TIMEOUT_S = 90


def first_tick_time():
    """The entry time of the minute in which the first tick of a copy started now falls."""
    when = datetime.datetime.now() + datetime.timedelta(seconds=30)
    hour = when.hour % 12 or 12
    return f"{hour:02d}:{when.minute:02d}{'PM' if when.hour >= 12 else 'AM'}"


def schedule():
    return ("[Schedule1-Entry1]\r\nTitle=Tea time\r\nProgram=\r\nEnabled=1\r\nIgnoreNext=0\r\n"
            f"RunOnce=0\r\nAlarm=1\r\nTime={first_tick_time()}\r\nDays=SMTWHFA\r\n")


class Weston:
    """weston on its headless back end, its socket and log in a runtime folder of its own."""

    def __init__(self, runtime_dir, xwayland):
        self.runtime_dir = runtime_dir
        self.log = os.path.join(runtime_dir, "weston.log")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime_dir
        arguments = ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET,
                     "--idle-time=0", "--no-config", "--log=" + self.log]
        if xwayland:
            arguments.append("--xwayland")
        self.process = subprocess.Popen(arguments, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)

    def answers(self):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(os.path.join(self.runtime_dir, SOCKET))
                return True
            except OSError:
                return False

    def x_display(self):
        """The display on which weston listens for X clients and starts Xwayland for them."""
        try:
            with open(self.log) as log:
                found = re.search(r"xserver listening on display (:\d+)", log.read())
        except OSError:
            return None
        return found.group(1) if found else None

    def log_text(self):
        try:
            with open(self.log) as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


class Copy:
    """The program and its print module in a folder of its own on set 1, with an alarm due at
    its first tick and a PDF file as its printer."""

    def __init__(self, name, executable, workdir, display):
        self.name = name
        os.makedirs(workdir)
        program = os.path.join(workdir, "korvalen")
        shutil.copy(executable, program)
        shutil.copy(os.path.join(os.path.dirname(executable), "korvalen-print.so"), workdir)
        with open(os.path.join(workdir, "KORVALEN.INI"), "w", newline="") as file:
            file.write(schedule())
        self.pdf = os.path.join(workdir, "report.pdf")
        os.makedirs(os.path.join(workdir, "config", "korvalen"))
        with open(os.path.join(workdir, "config", "korvalen", "win.ini"), "w") as file:
            file.write(f"[windows]\ndevice=PDF file,PDF,{self.pdf}\n")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_STATE_HOME=os.path.join(workdir, "state"),
                   XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        # The leak checker's list of the suppressions it used is no word of the program's.
        if "LSAN_OPTIONS" in env:
            env["LSAN_OPTIONS"] += ":print_suppressions=0"
        self.stderr_path = os.path.join(workdir, "stderr")
        with open(self.stderr_path, "w") as stderr:
            self.process = subprocess.Popen([program, "1"], env=env, cwd=workdir,
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=stderr, start_new_session=True)
        self.app = None
        self.faults = []

    def fault(self, text):
        self.faults.append(f"{self.name}: {text}")

    def said(self):
        with open(self.stderr_path, errors="replace") as stderr:
            return [line for line in stderr.read().splitlines()
                    if line and not line.startswith("ALSA lib ")]

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


def press(node):
    """The node's first action, which for a button or a menu item is its press."""
    node.queryAction().doAction(0)


def main_window_comes_up(pyatspi, copy):
    copy.app = wait_for(lambda: application(pyatspi, copy.process.pid), START_TIMEOUT_S)
    if copy.app is None:
        copy.fault("the program is not on the accessibility bus")
        return False
    frame = wait_for(lambda: find(copy.app, "frame", "Korvalen 1"), TIMEOUT_S)
    if frame is None or not frame.getState().contains(pyatspi.STATE_SHOWING):
        copy.fault("no main window captioned Korvalen 1 on the screen")
        return False
    return True


def change_panel_opens_and_closes(copy):
    change = find(copy.app, "menu item", "Change Program...")
    entry = find(change, "menu item", "2 Program 2") if change else None
    if entry is None:
        copy.fault("no File, Change Program..., 2 in the menu")
        return
    press(entry)
    cancel = wait_for(lambda: find(copy.app, "push button", "Cancel"), TIMEOUT_S)
    if cancel is None or find(copy.app, "push button", "Browse") is None:
        copy.fault("the change panel did not open")
        return
    press(cancel)
    if not wait_for(lambda: find(copy.app, "push button", "Browse") is None
                    and find(copy.app, "check box", "Tea time"), TIMEOUT_S):
        copy.fault("Cancel did not bring the program list back")


def report_is_printed(copy):
    item = find(copy.app, "menu item", "Print Schedules")
    if item is None:
        copy.fault("no File, Print Schedules in the menu")
        return
    press(item)

    def written():
        try:
            with open(copy.pdf, "rb") as pdf:
                return b"%%EOF" in pdf.read()[-1024:]
        except OSError:
            return False
    if not wait_for(written, TIMEOUT_S):
        copy.fault("File, Print Schedules wrote no PDF file")


def alarm_box_shows_and_ok_answers_it(copy):
    box = wait_for(lambda: find(copy.app, "alert", "Korvalen ALARM"), FIRST_TICK_TIMEOUT_S)
    if box is None:
        copy.fault("no alarm box at the first tick")
        return
    if find(box, "label", "Tea time") is None:
        copy.fault("the alarm box does not show the entry's title")
    ok = find(box, "push button", "OK")
    if ok is None:
        copy.fault("the alarm box has no OK button")
        return
    press(ok)
    if not wait_for(lambda: find(copy.app, "alert", "Korvalen ALARM") is None, TIMEOUT_S):
        copy.fault("OK did not answer the alarm box")


def exit_ends_the_program(copy):
    item = find(copy.app, "menu item", "Exit")
    if item is None:
        copy.fault("no File, Exit in the menu")
        return
    press(item)
    try:
        code = copy.process.wait(timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        copy.fault("File, Exit did not end the program")
        return
    if code != 0:
        copy.fault(f"the program ended with {code}")


def inner(executable):
    import pyatspi  # noqa: E402  (after the session bus exists)

    xwayland = shutil.which("Xwayland") is not None
    if not xwayland:
        print("the Xwayland run is skipped: Xwayland is not installed")
    workdir = tempfile.mkdtemp(prefix="korvalen-weston-")
    runtime_dir = os.path.join(workdir, "runtime")
    os.mkdir(runtime_dir, 0o700)
    weston = Weston(runtime_dir, xwayland)
    copies = []
    try:
        if not wait_for(weston.answers, TIMEOUT_S):
            print("weston did not open its socket; its log:\n" + weston.log_text())
            return 1
        wayland = {"XDG_RUNTIME_DIR": runtime_dir, "WAYLAND_DISPLAY": SOCKET,
                   "QT_QPA_PLATFORM": "wayland"}
        # In the sanitizer build: what Mesa's driver keeps is reported after the driver has been
        # unloaded, and only the full unwinder traces it back to the library that the leak
        # suppressions name.
        if "ASAN_OPTIONS" in os.environ:
            wayland["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        copies.append(Copy("native Wayland", executable, os.path.join(workdir, "native"),
                           wayland))
        if xwayland:
            x_display = wait_for(weston.x_display, TIMEOUT_S)
            if x_display is None:
                print("weston did not start listening for X clients; its log:\n"
                      + weston.log_text())
                return 1
            copies.append(Copy("Xwayland", executable, os.path.join(workdir, "xwayland"),
                               {"XDG_RUNTIME_DIR": runtime_dir, "DISPLAY": x_display,
                                "QT_QPA_PLATFORM": "xcb"}))
        # The copies wait for their first tick side by side; each step is taken on both.
        running = [copy for copy in copies if main_window_comes_up(pyatspi, copy)]
        for step in (change_panel_opens_and_closes, report_is_printed,
                     alarm_box_shows_and_ok_answers_it, exit_ends_the_program):
            for copy in running:
                step(copy)
        faults = []
        for copy in copies:
            copy.stop()
            said = [f"{copy.name} said: {line}" for line in copy.said()]
            faults += copy.faults + said
            print(f"{copy.name}: {'faults' if copy.faults or said else 'all well'}")
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    finally:
        for copy in copies:
            copy.stop()
        weston.stop()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    if not shutil.which("weston"):
        skip("weston is not installed (scripts/install-deps.sh test installs it)")
    sys.exit(run_in_session(__doc__, inner, x_display=False, timeout_s=280))
