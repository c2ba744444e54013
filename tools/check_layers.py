#!/usr/bin/env python3
"""Fails when a source includes what layers.txt forbids: check_layers.py SOURCE_FOLDER"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
QT_HEADER = re.compile(r"Q[A-Zt]\w*(/|$)|q\w+\.h$")
QT_RULES = {
    "no": (lambda path: False, "nowhere"),
    "cpp": (lambda path: path.suffix == ".cpp", "only in .cpp files"),
    "ui": (lambda path: path.suffix == ".cpp" and "ui" in path.parts, "only in ui/*.cpp"),
    "yes": (lambda path: True, "everywhere"),
}


def read_layers(root):
    """The Qt rule of each layer, lowest layer first."""
    rows = (line.split("#")[0].split() for line in (root / "layers.txt").read_text().splitlines())
    return dict(row for row in rows if row)


def fault_of_include(path, quote, header, layers):
    own, other, order = path.parts[0], header.split("/")[0], list(layers)
    qt_allowed, where = QT_RULES[layers[own]]
    if quote == "<" and QT_HEADER.match(header) and not qt_allowed(path):
        return f"{own} may use Qt {where}. Put this behind a Qt-free function in platform or in a ui folder."
    if quote == '"' and (other not in layers or ".." in header):
        return f'"{header}" names no layer. Write the path from src, as in "base/result.h".'
    if other in layers and order.index(other) > order.index(own):
        return (f"{own} may not include {other}, a higher layer. Move what you need into {own} or a lower layer, "
                'or see "Calls that point upward" in docs/architecture.md.')
    return None


def faults(root):
    layers = read_layers(root)
    for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
        path = file.relative_to(root)
        if path.parts[0] not in layers:
            yield f"{file}:1: error: {path.parts[0]} is no layer. Move the file, or add a row to src/layers.txt."
            continue
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of_include(path, *include.groups(), layers)):
                yield f"{file}:{number}: error: {fault}"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
