#!/usr/bin/env python3
"""Checks the direction of the product's includes.

The product is built in layers: the rules at the bottom; above them, side by side, the devices
(console) and the engineering; then the kit, the programs, and at the top the shell and the
commands (calc, tools). A module may include modules of its own layer and of the layers below
it, never above or beside; an include names a path from the repository's top and never leaves
its folder with ../; and no two modules, nor two folders, include each other, directly or
round a loop. Prints every include that breaks this and exits 1.

Usage: check_layers.py [SOURCE_FOLDER]
"""
import os
import re
import sys

# Each layer and the layers it stands on; it may use those and everything below them. The
# build's libraries link the same way (tavlor_layer in CMakeLists.txt).
STANDS_ON = {
    "rules": [],
    "console": ["rules"],
    "engineering": ["rules"],
    "kit": ["console", "engineering"],
    "programs": ["kit"],
    "shell": ["programs"],
    "calc": ["programs"],
    "tools": ["programs"],
}
LAYERS = list(STANDS_ON)
# The top of the house: the shell and the two commands stand side by side and use nothing of
# each other.
TOP = {"shell", "calc", "tools"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def below(folder):
    """Every layer under a layer."""
    found = set()
    for lower in STANDS_ON[folder]:
        found |= {lower} | below(lower)
    return found


def leaves_its_folder(path):
    """Whether an include's path is no path from the repository's top: absolute, or with a .."""
    return os.path.isabs(path) or ".." in path.split("/")


def modules(root):
    """Every product module (folder/name without extension) and the paths it includes."""
    found = {}
    for folder in LAYERS:
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp"):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as source:
                included = INCLUDE.findall(source.read())
            found.setdefault(f"{folder}/{stem}", set()).update(included)
    return found


def loops(graph):
    """The cycles of a graph given as {node: set(nodes)}, each as a list of nodes."""
    found, state, path = [], {}, []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                found.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        path.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return found


def faults(root):
    includes = modules(root)
    said = []
    graph = {}
    for module, included in sorted(includes.items()):
        folder = module.split("/")[0]
        graph[module] = set()
        for path in sorted(included):
            if leaves_its_folder(path):
                said.append(f'{module} includes "{path}": an include names a path from the '
                            "repository's top and never leaves its folder")
                continue
            if "/" not in path:
                continue
            target = os.path.splitext(path)[0]
            other = target.split("/")[0]
            if other not in LAYERS:
                continue
            graph[module].add(target)
            if other == folder:
                continue
            if other in TOP:
                said.append(f"{module} includes {target}: the top of the house is used by nothing")
            elif folder in below(other):
                said.append(f"{module} includes {target}: {other}/ is above {folder}/")
            elif other not in below(folder):
                said.append(f"{module} includes {target}: {other}/ stands beside {folder}/, not below it")
    module_graph = {m: {t for t in inc if t in graph and t != m} for m, inc in graph.items()}
    for cycle in loops(module_graph):
        said.append("modules include each other: " + " -> ".join(cycle))
    folder_graph = {}
    for module, included in module_graph.items():
        for target in included:
            a, b = module.split("/")[0], target.split("/")[0]
            if a != b:
                folder_graph.setdefault(a, set()).add(b)
    for cycle in loops(folder_graph):
        said.append("folders include each other: " + " -> ".join(cycle))
    return said


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    said = faults(root)
    for line in said:
        print(line)
    return 1 if said else 0


if __name__ == "__main__":
    sys.exit(main())
