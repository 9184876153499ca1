#!/usr/bin/env python3
"""Prints which program folders include which, read from the sources.

Each line is "from -> to" followed by the headers of `to` that `from` includes.
The platform and graphics layers are left out: every program folder may use them.
"""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
LAYERS = {"platform", "graphics"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/([^"]+)"', re.MULTILINE)


def main():
    edges = {}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.parts[len(SRC.parts)] in LAYERS:
            continue
        folder = path.parts[len(SRC.parts)]
        for target, header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target != folder and target not in LAYERS:
                edges.setdefault((folder, target), set()).add(header)
    for (source, target), headers in sorted(edges.items()):
        back = " (and back)" if (target, source) in edges else ""
        print(f"{source:10} -> {target:10} {', '.join(sorted(headers))}{back}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
