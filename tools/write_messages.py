#!/usr/bin/env python3
"""Writes the message and label files from the Msg and Label constants: write_messages.py SOURCE_FOLDER DATA_FOLDER

Fails when a number or a name is defined twice.
"""
import re
import sys
from collections import namedtuple
from pathlib import Path

Constant = namedtuple("Constant", "kind name number texts place")

LITERAL = r'"(?:\\.|[^"\\\n])*"'
DEFINITION = re.compile(rf"constexpr\s+(Msg|Label)\s+(\w+)\s*\{{\s*(-?\d+)\s*,((?:{LITERAL}|[^\"}}])*)\}}")


def texts_of(arguments):
    """The string arguments, with neighbouring literals joined and escapes resolved to Windows-1252 bytes."""
    runs = re.findall(rf"(?:{LITERAL}\s*)+", arguments)
    unescaped = lambda literal: literal[1:-1].encode("latin-1").decode("unicode_escape")
    return ["".join(map(unescaped, re.findall(LITERAL, run))) for run in runs]


def read_constants(root):
    for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
        code = file.read_text("latin-1")
        for match in DEFINITION.finditer(code):
            line = code.count("\n", 0, match.start()) + 1
            yield Constant(match[1], match[2], int(match[3]), texts_of(match[4]), f"{file}:{line}")


def faults(constants):
    numbers, names = {}, {}
    for constant in constants:
        kind, name, number, _, place = constant
        if (first := numbers.setdefault((kind, number), constant)) is not constant:
            yield (f"{place}: error: {kind} {number} is already {first.name} at {first.place}. Use that constant "
                   "(move it to a lower layer if need be), or give this one a free number.")
        elif (first := names.setdefault((kind, name), constant)) is not constant:
            yield f"{place}: error: the name {name} is already taken at {first.place}. Choose another."


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found = list(read_constants(Path(sys.argv[1])))
    sys.exit("\n".join(faults(found)) or 0)
