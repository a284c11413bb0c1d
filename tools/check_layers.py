#!/usr/bin/env python3
"""Checks the direction of the product's includes.

The product is built in layers, bottom to top: rules, console, engineering, kit, programs, and
at the top the shell and the commands (calc, tools). A module may include modules of its own
layer and of the layers below it, never above; and no two modules, nor two folders, include
each other, directly or round a loop. Prints every include that breaks this and exits 1.

Usage: check_layers.py [SOURCE_FOLDER]
"""
import os
import re
import sys

LAYERS = ["rules", "console", "engineering", "kit", "programs", "shell", "calc", "tools"]
# The top of the house: the shell and the two commands stand side by side and use nothing of
# each other.
TOP = {"shell", "calc", "tools"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rank(folder):
    return min(LAYERS.index(folder), LAYERS.index("shell"))


def modules(root):
    """Every product module (folder/name without extension) and the modules it includes."""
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
            found.setdefault(f"{folder}/{stem}", set()).update(
                os.path.splitext(i)[0] for i in included if "/" in i)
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
    graph = modules(root)
    said = []
    for module, included in sorted(graph.items()):
        folder = module.split("/")[0]
        for target in sorted(included):
            other = target.split("/")[0]
            if other not in LAYERS:
                continue
            if other != folder and other in TOP:
                said.append(f"{module} includes {target}: the top of the house is used by nothing")
            elif rank(other) > rank(folder):
                said.append(f"{module} includes {target}: {other}/ is above {folder}/")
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
