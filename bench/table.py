#!/usr/bin/env python3
"""Prints the benchmark pairs of a Google Benchmark JSON file as a ratio table.

Benchmarks are named "<case>|ours" and "<case>|<peer>"; the "ours" entry
carries the goal (largest acceptable ratio ours / peer) as a counter.
With repetitions the medians are compared.
"""
import json
import sys

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def milliseconds(entry):
    return entry["real_time"] * UNIT[entry.get("time_unit", "ns")]


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    # With repetitions, compare medians; otherwise the single runs.
    medians = [e for e in runs if e.get("aggregate_name") == "median"]
    if medians:
        runs = medians
    else:
        runs = [e for e in runs if e.get("run_type", "iteration") == "iteration"]
    cases = {}
    order = []
    for entry in runs:
        case, _, side = entry["name"].partition("|")
        side = side.split("/")[0]
        if case not in cases:
            cases[case] = {}
            order.append(case)
        if side == "ours":
            cases[case]["ours"] = milliseconds(entry)
            cases[case]["goal"] = entry.get("goal")
        else:
            cases[case]["peer"] = milliseconds(entry)
            cases[case]["peer name"] = side

    header = ("case", "ours ms", "peer", "peer ms", "ours/peer", "goal", "met")
    rows = []
    missed = 0
    for case in order:
        c = cases[case]
        if "ours" not in c or "peer" not in c:
            continue
        ratio = c["ours"] / c["peer"]
        goal = c.get("goal")
        met = "" if goal is None else ("yes" if ratio <= goal else "no")
        missed += met == "no"
        rows.append((case, f"{c['ours']:.3f}", c["peer name"], f"{c['peer']:.3f}", f"{ratio:.2f}",
                     "" if goal is None else f"<= {goal:g}", met))
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = "  ".join("{:<%d}" % w if i in (0, 2) else "{:>%d}" % w for i, w in enumerate(widths))
    print(line.format(*header))
    print("  ".join("-" * w for w in widths))
    for r in rows:
        print(line.format(*r))
    print(f"\n{len(rows) - missed} of {len(rows)} goals met")


if __name__ == "__main__":
    main(sys.argv[1])
