#!/usr/bin/env python3
"""Prints the table of bench/README.md from the measurements of bench/run.sh."""
import json
import statistics
import sys
from collections import defaultdict


def store_medians(path):
    medians = {}
    for run in json.load(open(path))["benchmarks"]:
        if run.get("aggregate_name") == "median":
            medians[run["run_name"].replace("/real_time", "")] = run["real_time"]
    return medians


def desktop_figures(path):
    figures = defaultdict(list)
    for line in open(path):
        who, _, pair = line.strip().partition(" ")
        name, _, value = pair.partition("=")
        figures[(who, name)].append(float(value))
    return figures


def row(figure, ours, floor, target, limit, unit, digits=1):
    ratio = ours / floor if floor else float("nan")
    met = "yes" if ratio <= limit else "**no**"
    print(f"| {figure} | {ours:.{digits}f} {unit} | {floor:.{digits}f} {unit} | {ratio:.2f} | "
          f"{target} | {met} |")


def main():
    store = store_medians(sys.argv[1])
    desktop = desktop_figures(sys.argv[2])
    figures = lambda name: [float(line.split("=")[1]) for line in open(sys.argv[3])
                            if line.startswith(name + "=")]
    ticks = figures("tick_ms")
    minute_ticks = figures("minute_tick_ms")
    minute_execs = figures("minute_exec_ms")
    minute_boxes = figures("minute_box_ms")
    next_execs = figures("next_exec_ms")
    records = figures("records")
    skipped = [line.strip() for line in open(sys.argv[3]) if line.startswith("tick_skipped=")]

    print("| Figure | Korvalen | Floor | Ratio | Target | Met |")
    print("|---|---|---|---|---|---|")
    for sets, limit in ((10, 3), (1000, 2), (10000, 2)):
        row(f"Load, {sets:,} sets", store[f"BM_Load/{sets}"], store[f"BM_LoadFloor/{sets}"],
            f"≤ {limit}x", limit, "µs")
    for sets, limit in ((10, 3), (1000, 2), (10000, 2)):
        row(f"Save, {sets:,} sets", store[f"BM_Save/{sets}"], store[f"BM_SaveFloor/{sets}"],
            f"≤ {limit}x", limit, "µs")
    row("A run record written after a start, to a file of 2,000 records", store["BM_RecordStarted"],
        store["BM_RecordStartedFloor"], "≤ 3x", 3, "µs")
    panel = store_medians(sys.argv[4])
    row("The list panel opened and painted with its tips, 2,000 records on file",
        panel["BM_DesktopListPanelOpen"], panel["BM_DesktopListPanelOpenFloor"], "≤ 1.1x", 1.1,
        "µs")
    row("The same on the headless back end (no widgets)", store["BM_ListPanelOpen"],
        store["BM_ListPanelOpenFloor"], "—", float("inf"), "µs", 2)
    for kind in ("Load", "Save"):
        ours = store[f"BM_{kind}/10000"] / store[f"BM_{kind}/1000"]
        floor = store[f"BM_{kind}Floor/10000"] / store[f"BM_{kind}Floor/1000"]
        met = "yes" if ours <= 1.2 * floor else "**no**"
        print(f"| Growth of a {kind.lower()}, 1,000 to 10,000 sets | {ours:.1f}x | {floor:.1f}x | "
              f"{ours / floor:.2f} | linear, as the floor | {met} |")
    median = lambda who, name: statistics.median(desktop[(who, name)])
    pairs = len(desktop[("korvalen", "map_ms")])
    row(f"Start-up to the main window mapped, median of {pairs} pairs",
        median("korvalen", "map_ms"), median("floor", "map_ms"), "≤ 1.1x", 1.1, "ms")
    row("Resident memory (RSS), median", median("korvalen", "rss_kb") / 1024,
        median("floor", "rss_kb") / 1024, "as low as it goes", float("inf"), "MiB")
    row("Proportional memory (PSS), median", median("korvalen", "pss_kb") / 1024,
        median("floor", "pss_kb") / 1024, "≤ 1.05x", 1.05, "MiB")
    wakeups = median("idle-korvalen", "wakeups_per_min")
    print(f"| Idle wake-ups a minute, two minutes | {wakeups:.1f} | "
          f"{median('idle-floor', 'wakeups_per_min'):.1f} | — | 2 (the 30-second tick) | "
          f"{'yes' if wakeups <= 2.05 else '**no**'} |")
    cpu = median("idle-korvalen", "cpu_ms_per_hour")
    print(f"| Idle CPU an hour | {cpu:.1f} ms | {median('idle-floor', 'cpu_ms_per_hour'):.1f} ms | "
          f"— | < 15 ms | {'yes' if cpu < 15 else '**no**'} |")
    written = int(records[0]) if records else 0
    if ticks:
        worst = max(ticks)
        print(f"| Tick to the program's exec, first firing, {len(ticks)} copies, "
              f"{written} started records written | "
              f"median {statistics.median(ticks):.2f} ms, worst {worst:.2f} ms | — | — | ≤ 2 ms | "
              f"{'yes' if worst <= 2 and written >= 2 * len(ticks) else '**no**'} |")
    else:
        print(f"| Tick to the program's exec | not measured: {', '.join(skipped)} | — | — | ≤ 2 ms | — |")
    for what, late in (("the check that fires (the timer's lateness)", minute_ticks),
                       ("the program's exec, first firing", minute_execs),
                       ("the alarm box mapped, after the copy's two starts", minute_boxes)):
        if late:
            worst = max(late)
            print(f"| The minute's first second to {what}, {len(late)} copies | "
                  f"median {statistics.median(late):.1f} ms, worst {worst:.1f} ms | — | — | "
                  f"≤ 100 ms | {'yes' if worst <= 100 else '**no**'} |")
        elif not ticks:
            print(f"| The minute's first second to {what} | not measured: {', '.join(skipped)} | "
                  f"— | — | ≤ 100 ms | — |")
    if next_execs:
        worst = max(next_execs)
        print(f"| The first exec of a tick to the second, the first's record written between, "
              f"{len(next_execs)} copies | median {statistics.median(next_execs):.2f} ms, "
              f"worst {worst:.2f} ms | — | — | ≤ 2 ms | {'yes' if worst <= 2 else '**no**'} |")


main()
