"""What the AT-SPI scripts share: a session bus of their own for the accessibility bus, finding
the program on it, walking its tree, and real keys through xdotool."""
import os
import shutil
import subprocess
import sys
import time

from gi.repository import GLib

SKIP = 77
# How long a starting copy may take to show its window and join the accessibility bus: minutes
# on a machine loaded by tests running side by side.
START_TIMEOUT_S = 60.0


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIP)


def wait_for(condition, timeout_s=10.0):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    return condition()


def walk(node):
    """The node and all below it; the children of a node that goes while it is read, as the
    objects of a closing window do, are passed over."""
    yield node
    try:
        children = [node.getChildAtIndex(index) for index in range(node.childCount)]
    except GLib.GError:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def nodes(node):
    """(role, name, node) for each node of walk(node) that is still there when it is read."""
    found = []
    for each in walk(node):
        try:
            found.append((each.getRoleName(), each.name, each))
        except GLib.GError:
            continue
    return found


def find(node, role, name=None):
    """The first node of that role (and name, when given) in walk(node); a node that goes while
    it is read is passed over."""
    for found in walk(node):
        try:
            if found.getRoleName() == role and (name is None or found.name == name):
                return found
        except GLib.GError:
            continue
    return None


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout.split()


def program_window_and_app(pyatspi, process, caption="Korvalen 1"):
    """The copy's window of that caption (xdotool's id, searched by process and caption both) and
    the copy on the accessibility bus, with None and None; or None, None and what is missing."""
    window = wait_for(lambda: xdotool("search", "--all", "--pid", str(process.pid), "--name",
                                      f"^{caption}$"), START_TIMEOUT_S)
    if not window:
        return None, None, f"no window captioned {caption}"
    app = wait_for(lambda: application(pyatspi, process.pid), START_TIMEOUT_S)
    if app is None:
        return None, None, "the program is not on the accessibility bus"
    return window[0], app, None


def press(window, *keys):
    """Gives the window the keyboard, as a window manager would, then presses the keys; keys
    sent to a window without the focus are dropped by Qt under a window manager."""
    xdotool("windowfocus", "--sync", window)
    for key in keys:
        xdotool("key", key)


def run_copy(program, workdir, check, **variables):
    """Starts the copy at `program` on set 1 in `workdir`, with accessibility on and `variables`
    in its environment; returns check(process) and ends the copy."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", **variables)
    process = subprocess.Popen([program, "1"], env=env, cwd=workdir,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        return check(process)
    finally:
        process.terminate()
        process.wait(timeout=10)


def run_in_session(usage, inner, x_display=True, timeout_s=120):
    """The script's main: inner(executable) runs inside a session bus of its own, on which the
    accessibility bus starts when the program asks; skips when a tool it needs is missing. A
    script that brings its own display passes x_display=False."""
    if len(sys.argv) != 2:
        print(usage)
        return 2
    if os.environ.get("KORVALEN_ATSPI_SESSION") == "1":
        return inner(sys.argv[1])
    if x_display and not os.environ.get("DISPLAY"):
        skip("no X display")
    for tool in ("dbus-run-session", "xdotool") if x_display else ("dbus-run-session",):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")
    env = dict(os.environ, KORVALEN_ATSPI_SESSION="1")
    return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=env,
                          timeout=timeout_s).returncode
