#!/usr/bin/env python3
"""Lists the include cycles among the folders just inside a source folder: include_cycles.py FOLDER

FOLDER lies inside the folder from which includes are written (for example src/kernel, or src/kernel/model). Each
cycle is printed with the include lines that join its folders. Fails when there is one."""
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def source_root(folder):
    """The folder from which includes are written: the nearest one above that holds a layers.txt of the layers."""
    for parent in (folder, *folder.parents):
        if (parent / "layers.txt").is_file() and not (parent.parent / "layers.txt").is_file():
            return parent
    sys.exit(f"{folder} lies in no source folder with a layers.txt")


def include_lines(folder, root):
    """(from, to, where) for each include line from one folder inside FOLDER to another."""
    prefix = folder.relative_to(root).parts
    for file in sorted(file for file in folder.rglob("*") if file.suffix in (".h", ".cpp")):
        inner = file.relative_to(folder).parts
        if len(inner) < 2:
            continue
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
            if not (include := INCLUDE.match(line)):
                continue
            parts = tuple(include.group(1).split("/"))
            if parts[: len(prefix)] == prefix and len(parts) > len(prefix) + 1 and parts[len(prefix)] != inner[0]:
                yield inner[0], parts[len(prefix)], f"{file.relative_to(root)}:{number}: {include.group(1)}"


def cycles(edges):
    """The strongly connected parts of more than one folder, each sorted, found by Tarjan's walk."""
    graph = defaultdict(set)
    for source, target in edges:
        graph[source].add(target)
        graph.setdefault(target, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph[node]):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            part = []
            while (member := stack.pop()) != node:
                on_stack.discard(member)
                part.append(member)
            on_stack.discard(node)
            part.append(node)
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(found)


def main(args):
    if len(args) != 1 or not Path(args[0]).is_dir():
        sys.exit(__doc__)
    folder = Path(args[0]).resolve()
    root = source_root(folder)
    lines = defaultdict(list)
    for source, target, where in include_lines(folder, root):
        lines[(source, target)].append(where)
    found = cycles(lines)
    name = folder.relative_to(root.parent)
    if not found:
        print(f"No include cycle among the folders of {name}.")
        return 0
    for part in found:
        print(f"A cycle among {len(part)} folders of {name}: {', '.join(part)}")
        for (source, target), wheres in sorted(lines.items()):
            if source in part and target in part:
                print(f"  {source} -> {target}: {len(wheres)} lines, as {wheres[0]}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
