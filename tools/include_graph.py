#!/usr/bin/env python3
"""Prints which program folders include which, read from the sources.

Each line is "from -> to", the headers of `to` that `from` includes and the
names from those headers that `from` uses. "(and back)" marks a pair that
includes each other. The platform and graphics layers are left out: every
program folder may use them.
"""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
LAYERS = {"platform", "graphics"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/([^"]+)"', re.MULTILINE)
# A declaration's name: the last capitalised word before "(", "[", "=" or ";".
DECLARED = re.compile(r"^(?:extern |inline |constexpr |static )*[\w:<>*& ]*?\b([A-Z]\w*)\s*[(\[=;]",
                      re.MULTILINE)


def declared_names(header):
    text = re.sub(r"//.*", "", header.read_text(encoding="utf-8"))
    return {name for name in DECLARED.findall(text) if name not in {"LRESULT", "BOOL"}}


def main():
    edges = {}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.parts[len(SRC.parts)] in LAYERS:
            continue
        folder = path.parts[len(SRC.parts)]
        text = path.read_text(encoding="utf-8")
        words = set(re.findall(r"\b\w+\b", text))
        for target, header in INCLUDE.findall(text):
            if target == folder or target in LAYERS:
                continue
            headers, names = edges.setdefault((folder, target), (set(), set()))
            headers.add(header)
            names.update(declared_names(SRC / target / header) & words)
    for (source, target), (headers, names) in sorted(edges.items()):
        back = " (and back)" if (target, source) in edges else ""
        print(f"{source} -> {target}{back}: {', '.join(sorted(headers))}")
        print(f"    {', '.join(sorted(names))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
