#!/usr/bin/env python3
"""Sums, per function, the instructions spent clearing memory: its own `rep stos` and the memset calls it makes.

    valgrind --tool=callgrind --dump-instr=yes --callgrind-out-file=run.cg build/bin/zbench --benchmark_filter=...
    tools/clearing_costs.py run.cg [--top N] [--per ROUNDS]

A function that clears a fixed row on the stack before a loop writes a few of its elements shows here; whether the
row needs it is for the reader of the function to say. Counts are those of the whole run, divided by --per.
"""

import argparse
import collections
import re
import subprocess
import sys

NAMED = re.compile(r"^(c?(?:ob|fn|fl|fi|fe))=\((\d+)\)(?: (.*))?$")
MEMSET = re.compile(r"\bmemset\b|__memset")


def Names(line, table):
    """Reads `key=(id) name` or `key=(id)`, where the name is given only the first time."""
    match = NAMED.match(line)
    if not match:
        return None
    key, number, name = match.groups()
    kind = key.lstrip("c")
    kind = "fl" if kind in ("fi", "fe") else kind
    if name is not None:
        table[kind][number] = name
    return key, table[kind].get(number, "?")


def Position(text, last):
    if text == "*":
        return last
    if text[0] in "+-":
        return last + int(text, 0)
    return int(text, 0)


def ReadCosts(path):
    """Per object, the cost of each instruction by function; per calling function, the inclusive cost of memset."""
    table = {"ob": {}, "fn": {}, "fl": {}}
    costs = collections.defaultdict(lambda: collections.defaultdict(int))  # (object, address) -> function -> Ir
    memsets = collections.defaultdict(int)  # function -> Ir
    obj = function = calledFunction = None
    address = 0
    callLine = False
    with open(path) as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line[0] == "#":
                continue
            named = Names(line, table)
            if named:
                key, name = named
                if key == "ob":
                    obj = name
                elif key == "fn":
                    function = name
                elif key == "cfn":
                    calledFunction = name
                continue
            if line.startswith("calls="):
                callLine = True
                continue
            if not (line[0].isdigit() or line[0] in "+-*"):
                continue
            fields = line.split()
            address = Position(fields[0], address)
            ir = int(fields[2]) if len(fields) > 2 else 0
            if callLine:
                if calledFunction and MEMSET.search(calledFunction):
                    memsets[function] += ir
                callLine = False
            else:
                costs[(obj, address)][function] += ir
    return costs, memsets


def RepStosAddresses(obj, addresses):
    """The addresses among these at which the object holds a `rep stos`."""
    low, high = min(addresses), max(addresses)
    try:
        listing = subprocess.run(["objdump", "-d", "--no-show-raw-insn", f"--start-address={low:#x}",
                                  f"--stop-address={high + 1:#x}", obj], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return set()
    found = set()
    for line in listing.stdout.splitlines():
        head, _, instruction = line.partition(":")
        if "rep stos" in instruction:
            try:
                found.add(int(head.strip(), 16))
            except ValueError:
                pass
    return found & addresses


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("callgrind_file")
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--per", type=float, default=1, help="divide every count by this many rounds")
    options = parser.parse_args()

    costs, memsets = ReadCosts(options.callgrind_file)
    byObject = collections.defaultdict(set)
    for obj, address in costs:
        if obj and obj != "?":
            byObject[obj].add(address)

    stos = collections.defaultdict(int)
    for obj, addresses in byObject.items():
        for address in RepStosAddresses(obj, addresses):
            for function, ir in costs[(obj, address)].items():
                if not MEMSET.search(function):
                    stos[function] += ir

    total = collections.Counter()
    for function, ir in stos.items():
        total[function] += ir
    for function, ir in memsets.items():
        total[function] += ir
    print(f"{'rep stos':>12} {'memset':>12}  function")
    for function, _ in total.most_common(options.top):
        print(f"{stos[function] / options.per:12.0f} {memsets[function] / options.per:12.0f}  {function}")
    print(f"{sum(stos.values()) / options.per:12.0f} {sum(memsets.values()) / options.per:12.0f}  in all")


if __name__ == "__main__":
    sys.exit(main())
