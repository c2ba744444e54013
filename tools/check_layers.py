#!/usr/bin/env python3
"""Fails when a source includes what layers.txt forbids: check_layers.py SOURCE_FOLDER

A layer whose folder holds a layers.txt of its own is divided into floors, lowest first, and a floor may include only
itself and the floors beneath it. A floor whose folder holds a layers.txt is divided likewise, one folder a row: a
folder may include only itself and those above it in the list. Files directly in such a floor may include any of its
folders, and any of them may include those files."""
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


def read_layers(folder):
    """The rows of the folder's layers.txt, lowest first: each name with the word after it, if any."""
    rows = (line.split("#")[0].split() for line in (folder / "layers.txt").read_text().splitlines())
    return {row[0]: row[1] if len(row) > 1 else None for row in rows if row}


class Layers:
    """The layers of a source folder, and the floors of those that are divided."""

    def __init__(self, root):
        self.qt = read_layers(root)
        self.order = list(self.qt)
        self.floors = {name: list(read_layers(root / name)) for name in self.order if (root / name / "layers.txt").is_file()}
        self.rooms = {(name, floor): list(read_layers(root / name / floor)) for name, floors in self.floors.items()
                      for floor in floors if (root / name / floor / "layers.txt").is_file()}

    def below(self, lower, higher, order):
        return order.index(lower) < order.index(higher)


def fault_of_floor(path, header, layers):
    own, other = path.parts[0], header.split("/")[0]
    floors = layers.floors[other]
    floor = header.split("/")[1] if header.count("/") >= 2 else None
    if floor not in floors:
        return f'"{header}" names no floor of {other}. src/{other}/layers.txt lists them: {", ".join(floors)}.'
    if own == other and layers.below(path.parts[1], floor, floors):
        return (f"{own}/{path.parts[1]} may not include {other}/{floor}, a higher floor. Move what you need into "
                f"{path.parts[1]} or a floor beneath it; src/{other}/layers.txt says what each floor holds.")
    rooms = layers.rooms.get((other, floor))
    if rooms is None or header.count("/") < 3:
        return None
    room = header.split("/")[2]
    if room not in rooms:
        listed = ", ".join(rooms)
        return f'"{header}" names no floor of {other}/{floor}. src/{other}/{floor}/layers.txt lists them: {listed}.'
    mine = path.parts[2] if own == other and path.parts[1] == floor and len(path.parts) > 3 else None
    if mine in rooms and layers.below(mine, room, rooms):
        return (f"{own}/{floor}/{mine} may not include {other}/{floor}/{room}, a higher floor. Move the routine down, "
                f"or call it through a hook that {room} sets; src/{other}/{floor}/layers.txt says what each holds.")
    return None


def fault_of_include(path, quote, header, layers):
    own, other = path.parts[0], header.split("/")[0]
    qt_allowed, where = QT_RULES[layers.qt[own]]
    if quote == "<" and QT_HEADER.match(header) and not qt_allowed(path):
        return f"{own} may use Qt {where}. Put this behind a Qt-free function in platform or in a ui folder."
    if quote == '"' and (other not in layers.qt or ".." in header):
        return f'"{header}" names no layer. Write the path from src, as in "base/result.h".'
    if other in layers.qt and layers.below(own, other, layers.order):
        return (f"{own} may not include {other}, a higher layer. Move what you need into {own} or a lower layer, "
                'or see "Calls that point upward" in docs/architecture.md.')
    if quote == '"' and other in layers.floors:
        return fault_of_floor(path, header, layers)
    return None


def fault_of_place(file, path, layers):
    if path.parts[0] not in layers.qt:
        return f"{file}:1: error: {path.parts[0]} is no layer. Move the file, or add a row to src/layers.txt."
    floors = layers.floors.get(path.parts[0])
    if floors is not None and (len(path.parts) < 3 or path.parts[1] not in floors):
        return (f"{file}:1: error: {path.parts[0]} keeps its files in floors, and this one lies in none. Move it "
                f"into the floor where it belongs: src/{path.parts[0]}/layers.txt lists them.")
    rooms = layers.rooms.get(tuple(path.parts[:2]))
    if rooms is not None and len(path.parts) > 3 and path.parts[2] not in rooms:
        where = "/".join(path.parts[:2])
        return (f"{file}:1: error: {where} keeps its folders in floors, and {path.parts[2]} is none of them. Move "
                f"the file into the floor where it belongs, or add a row to src/{where}/layers.txt.")
    return None


def faults(root):
    layers = Layers(root)
    for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
        path = file.relative_to(root)
        if fault := fault_of_place(file, path, layers):
            yield fault
            continue
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of_include(path, *include.groups(), layers)):
                yield f"{file}:{number}: error: {fault}"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
