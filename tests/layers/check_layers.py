#!/usr/bin/env python3
"""Checks that the folders are layers: no source file includes a header of a folder above its own.

usage: check_layers.py SOURCE_DIR

The layers, lowest first: coding < engine < store < submission < resources < ui < dialogs < app. A folder may include
headers of its own and of lower layers; engine includes nothing but the standard library. The modules the program
loads at run time (audio) may include their own headers and those of the layers up to the one they build on, and
no layer may include theirs, or the program would link them. Headers are named without a folder ("Game.h"), so
each name is looked up among the layers' and modules' headers. Tools, tests and benchmarks stand beside the layers
and may use any of them.
"""
import os
import re
import sys

LAYERS = ["coding", "engine", "store", "submission", "resources", "ui", "dialogs", "app"]
# Each module with the highest layer it builds on.
MODULES = {"audio": "ui"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp")


def sources(folder):
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(SOURCES):
                yield os.path.join(root, name)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    top = sys.argv[1]
    # A folder's headers with their rank; every module ranks above all layers, so that no layer may include it.
    folders = [(layer, rank) for rank, layer in enumerate(LAYERS)] + [(module, len(LAYERS)) for module in MODULES]
    # The highest rank each folder may include.
    reach = {layer: rank for rank, layer in enumerate(LAYERS)}
    reach.update({module: LAYERS.index(base) for module, base in MODULES.items()})
    owner = {}
    for folder, rank in folders:
        for path in sources(os.path.join(top, folder)):
            if path.endswith(".h"):
                name = os.path.basename(path)
                if name in owner:
                    print("%s is a header of both %s and %s" % (name, owner[name][0], folder))
                    return 1
                owner[name] = (folder, rank)
    faults = []
    for folder, _ in folders:
        for path in sources(os.path.join(top, folder)):
            with open(path, encoding="utf-8") as source:
                for header in INCLUDE.findall(source.read()):
                    above = owner.get(os.path.basename(header))
                    if above is not None and above[0] != folder and above[1] > reach[folder]:
                        faults.append("%s includes %s of %s" % (os.path.relpath(path, top), header, above[0]))
    for fault in faults:
        print(fault)
    if not faults:
        print("%d headers in %d layers and the modules %s; every include points to its own folder or below"
              % (len(owner), len(LAYERS), ", ".join(MODULES)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
