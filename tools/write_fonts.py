#!/usr/bin/env python3
"""Makes the shipped vector fonts from Hershey data: write_fonts.py HERSHEY_FOLDER FONT_FOLDER"""
import math
import struct
import sys
from pathlib import Path

from stroke_glyphs import CAP_HEIGHT, Glyph, composed

# Our name: the data file, and how far the letters lean for each unit of height.
FONTS = {
    "RomanS": ("rowmans", 0),
    "RomanD": ("rowmand", 0),
    "RomanC": ("timesr", 0),
    "RomanT": ("rowmant", 0),
    "ItalicC": ("timesi", 0.3),
    "ScriptS": ("scripts", 0.4),
}

HEADER = b"Zandrik font shapes 1.0\r\n\x1a"
DESCENT = 7
LINE_PITCH = 35
END, PEN_DOWN, PEN_UP, SHRINK, MOVES = 0, 1, 2, 3, 9
STEPS_PER_UNIT = 4  # shapes move in whole steps, and accents and small figures need finer ones than the letters
LONGEST_MOVE = 127


def read_glyph(line):
    """One line of a .jhf file: a number, a count of pairs, the bearings, then the points, where " R" lifts the pen."""
    pairs = [line[i:i + 2] for i in range(8, 8 + 2 * int(line[5:8]), 2)]
    (left, right), *points = [None if pair == " R" else [ord(c) - ord("R") for c in pair] for pair in pairs]
    if right == left:  # the triplex J lacks its right bearing
        right = -left
    paths = [[]]
    for point in points:
        if point:
            paths[-1].append((point[0] - left, 9 - point[1]))
        else:
            paths.append([])
    return Glyph([path for path in paths if path], right - left)


def read_ascii(file):
    return {chr(code): read_glyph(line) for code, line in zip(range(32, 127), file.read_text("ascii").splitlines())}


def moves(start, end):
    """The pairs of signed bytes that lead from one step to another."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    parts = math.ceil(max(abs(dx), abs(dy)) / LONGEST_MOVE)
    return [delta * (i + 1) // parts - delta * i // parts for i in range(parts) for delta in (dx, dy)]


def shape(paths, end):
    """A shape without a name that draws the paths and leaves the pen at `end`."""
    commands, position = [SHRINK, STEPS_PER_UNIT], (0, 0)

    def travel(pen, points):
        nonlocal position
        commands.extend([pen, MOVES])
        for x, y in points:
            target = round(x * STEPS_PER_UNIT), round(y * STEPS_PER_UNIT)
            commands.extend(moves(position, target))
            position = target
        commands.extend([0, 0])

    for first, *rest in paths:
        travel(PEN_UP, [first])
        travel(PEN_DOWN, rest)
    travel(PEN_UP, [end])
    return b"\0" + struct.pack(f"{len(commands) + 1}b", *commands, END)


def font_file(name, glyphs):
    shapes = {0: f"{name}, from the Hershey Fonts\0".encode() + bytes([CAP_HEIGHT, DESCENT, 0, END]),
              ord("\n"): shape([], (0, -LINE_PITCH))}
    shapes |= {char.encode("cp1252")[0]: shape(glyph.paths, (glyph.advance, 0)) for char, glyph in glyphs.items()}
    numbers = sorted(shapes)
    index = b"".join(struct.pack("<HH", number, len(shapes[number])) for number in numbers)
    summary = struct.pack("<HHH", numbers[0], numbers[-1], len(numbers))
    return HEADER + summary + index + b"".join(map(shapes.get, numbers))


def main(source, target):
    target.mkdir(parents=True, exist_ok=True)
    for name, (data, slope) in FONTS.items():
        glyphs = read_ascii(source / f"{data}.jhf")
        (target / f"{name}.shx").write_bytes(font_file(name, glyphs | composed(glyphs, slope)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
