#!/usr/bin/env python3
"""Checks that the folders are layers: no source file includes a header of a folder above its own.

usage: check_layers.py SOURCE_DIR

The layers, lowest first: coding < engine < store < submission < resources < ui < dialogs < app. A folder may include
headers of its own and of lower layers; engine includes nothing but the standard library. Headers are named
without a folder ("Game.h"), so each name is looked up among the layers' headers. Tools, tests and benchmarks
stand beside the layers and may use any of them.
"""
import os
import re
import sys

LAYERS = ["coding", "engine", "store", "submission", "resources", "ui", "dialogs", "app"]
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
    owner = {}
    for rank, layer in enumerate(LAYERS):
        for path in sources(os.path.join(top, layer)):
            if path.endswith(".h"):
                name = os.path.basename(path)
                if name in owner:
                    print("%s is a header of both %s and %s" % (name, LAYERS[owner[name]], layer))
                    return 1
                owner[name] = rank
    faults = []
    for rank, layer in enumerate(LAYERS):
        for path in sources(os.path.join(top, layer)):
            with open(path, encoding="utf-8") as source:
                for header in INCLUDE.findall(source.read()):
                    above = owner.get(os.path.basename(header))
                    if above is not None and above > rank:
                        faults.append("%s includes %s of %s" % (os.path.relpath(path, top), header, LAYERS[above]))
    for fault in faults:
        print(fault)
    if not faults:
        print("%d headers in %d layers; every include points to its own layer or below" % (len(owner), len(LAYERS)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
