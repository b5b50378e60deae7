#!/usr/bin/env python3
"""Fails on an include that points against the order of src/layers.txt."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'#include "([^"]+)"')

# The engine and the local server are programs of their own: only these folders see into them.
DOORS = {
    "starvane": {"live": "starvane/Starvane.hpp"},
    "localserver": {"app": "localserver/"},
}


def allowed_prefixes():
    """Maps each folder to the path prefixes that it may include."""
    allowed, above = {}, []
    for line in (SOURCES / "layers.txt").read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        folder, colon, only = line.partition(":")
        folders = (only.split() if colon else above) + [folder]
        doors = [users[folder] for users in DOORS.values() if folder in users]
        allowed[folder] = tuple([name + "/" for name in folders] + doors)
        if folder not in DOORS:
            above = above + [folder]
    return allowed


def faults():
    allowed = allowed_prefixes()
    for path in sorted(SOURCES.rglob("*.[ch]pp")):
        name = path.relative_to(SOURCES).as_posix()
        folder = next((folder for folder in allowed if name.startswith(folder + "/")), None)
        if folder is None:
            yield f"src/{name}: its folder is not in src/layers.txt"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            included = INCLUDE.match(line)
            if included and not included[1].startswith(allowed[folder]):
                yield f"src/{name}:{number}: {folder} may not include {included[1]}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
