#!/usr/bin/env python3
"""Fails when a source file includes a file of a folder above its own.

The folders of the tree from the bottom up; a file may include its own folder and the folders of
lower levels, never a folder of its own level or above. Subfolders belong to the folder listed.
"""
import pathlib
import re
import subprocess
import sys

LEVELS = [
    ["platform/api"],
    ["platform/win16.h"],
    ["platform/core"],
    ["platform/profile", "platform/system"],
    # The Qt back end's rooms: what the back end and the print module share, the widgets, then
    # the rooms built on them; the back end itself stands at the top of platform/qt.
    ["platform/qt/base"],
    ["platform/qt/widgets"],
    ["platform/qt/input", "platform/qt/alerts", "platform/qt/common_dialogs", "platform/qt/help",
     "platform/qt/services", "platform/qt/accessibility", "platform/qt/printing"],
    ["platform/headless", "platform/qt"],
    ["program"],
    ["schedule"],
    ["scheduler", "panels", "print", "resources"],
    ["app"],
    ["tests", "bench"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The listed folder that holds path, and its level; None for files outside them."""
    for level, folders in enumerate(LEVELS):
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                return folder, level
    return None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, check=True,
                           capture_output=True, text=True).stdout.split()
    faults = []
    for name in files:
        own = folder_of(name)
        if own is None:
            continue
        for number, line in enumerate((root / name).read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if not (root / included).exists():
                # Relative to the including file: the same folder.
                continue
            target = folder_of(included)
            if target is None or target[0] == own[0]:
                continue
            if target[1] >= own[1]:
                faults.append(f"{name}:{number}: includes {included}, "
                              f"but {target[0]}/ is not below {own[0]}/")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the folder order in {__file__}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
