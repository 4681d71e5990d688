#!/usr/bin/env python3
"""Holds the layers of the game by its #include lines.

Layers, lowest first: Platform (and the game server) < Common < the saves (Quillmoor/GameSave,
and a feature's own save records: X/.../NameSave.h outside a Cheats folder, where a button may be
named so, or a file under X/.../Save/) < the screen framework (Quillmoor/UI/Core, Quillmoor/UI/Common) < the features (every other
folder of Quillmoor/) < Quillmoor/Root. A file may include its own layer and those below it.
Among the features, a file may include a neighbour's interfaces, signals and records, but not a
service of the neighbour (a controller, manager, aggregate, presenter, …) that has an interface
beside it (X.h where the neighbour's folder also holds IX.h): it takes the interface.

Includes that break a rule today and wait for their move are listed in a pending file, one
"from -> to" a line; the check fails on an upward include not listed. A new include of a
neighbour's service is named but fails only with --strict (it will fail by default once every
service other features reach has its interface), and so is a listed line whose break is gone
(delete it): the list only shrinks.

Exit status: 0 clean, 1 a break (each named with file and line), 2 bad arguments.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
INTERFACE = re.compile(r"^I[A-Z]\w*\.h$")
# Classes with a role that other features reach through an interface; records, configs and models
# (ItemData, TaskData, …) are plain values a neighbour may take as they are.
SERVICE = re.compile(r"(Controller|Manager|Service|Aggregate|Presenter|Handler|Provider|Factory|Tracker|Runner)\.h$")
SAVE_RECORD = re.compile(r"^(?!Migrate)\w+Save\.(h|hpp|cpp)$")

LAYER_NAMES = ["Platform", "Common", "saves", "screen framework", "features", "Root"]


def layer_of(path):
    """(rank, feature or None) of a path relative to src/, or None for a path outside the layers."""
    parts = path.split("/")
    if parts[0] in ("Platform", "server"):
        return 0, None
    if parts[0] == "Common":
        return 1, None
    if parts[0] != "Quillmoor" or len(parts) < 3:
        return None
    folder = parts[1]
    named_as_record = SAVE_RECORD.match(parts[-1]) and "Cheats" not in parts[2:-1]
    if folder == "GameSave" or named_as_record or "Save" in parts[2:-1]:
        return 2, None
    if folder == "UI" and len(parts) > 3 and parts[2] in ("Core", "Common"):
        return 3, None
    if folder == "Root":
        return 5, None
    return 4, folder


def sources(src):
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp")):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def interfaces_by_feature(paths):
    found = {}
    for path in paths:
        place = layer_of(path)
        name = os.path.basename(path)
        if place and place[1] and INTERFACE.match(name):
            found.setdefault(place[1], set()).add(name[1:])
    return found


def breaks(src):
    """Every include that breaks a rule: (file, line number, included, why)."""
    files = list(sources(src))
    interfaces = interfaces_by_feature(path for path, _ in files)
    found = []
    for path, full in files:
        place = layer_of(path)
        if place is None:
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if not os.path.exists(os.path.join(src, target)):
                    continue
                target_place = layer_of(target)
                if target_place is None:
                    continue
                if target_place[0] > place[0]:
                    found.append((path, number, target, "runs up from the {} to the {}".format(
                        LAYER_NAMES[place[0]], LAYER_NAMES[target_place[0]])))
                elif (place[0] == 4 and target_place[0] == 4 and place[1] != target_place[1]
                      and SERVICE.search(target)
                      and os.path.basename(target) in interfaces.get(target_place[1], set())):
                    found.append((path, number, target, "takes {}'s class where I{} exists".format(
                        target_place[1], os.path.basename(target))))
    return found


def read_pending(path):
    pending = set()
    if not path:
        return pending
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                source, arrow, target = line.partition(" -> ")
                if not arrow:
                    raise ValueError(f"{path}: not 'from -> to': {raw.strip()}")
                pending.add((source.strip(), target.strip()))
    return pending


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("src", help="the source folder (holding Platform/, Common/, Quillmoor/)")
    parser.add_argument("--pending", help="file of today's known breaks, 'from -> to' a line")
    parser.add_argument("--write-pending", action="store_true", help="write today's breaks to --pending")
    parser.add_argument("--strict", action="store_true",
                        help="also fail on a new include of a neighbour's service and on a pending line whose break is gone")
    ns = parser.parse_args(argv)
    if not os.path.isdir(ns.src):
        print(f"include-check: no folder {ns.src}")
        return 2

    found = breaks(ns.src)
    if ns.write_pending:
        if not ns.pending:
            print("include-check: --write-pending needs --pending")
            return 2
        with open(ns.pending, "w", encoding="utf-8") as f:
            f.write("# Includes that break the layers today and wait for their move; only ever delete lines.\n")
            for pair in sorted({(path, target) for path, _, target, _ in found}):
                f.write(f"{pair[0]} -> {pair[1]}\n")
        print(f"include-check: {len(found)} breaks written to {ns.pending}")
        return 0

    try:
        pending = read_pending(ns.pending)
    except (OSError, ValueError) as e:
        print(f"include-check: {e}")
        return 2
    new = [b for b in found if (b[0], b[2]) not in pending]
    gone = sorted(pending - {(b[0], b[2]) for b in found})
    for path, number, target, why in new:
        print(f"{path}:{number}: includes {target}: {why}")
    for path, target in gone:
        print(f"{ns.pending}: '{path} -> {target}' no longer breaks a rule; delete its line")
    upward = [b for b in new if b[3].startswith("runs up")]
    print(f"include-check: {len(found)} breaks, {len(found) - len(new)} of them pending, "
          f"{len(new)} new ({len(upward)} upward), {len(gone)} pending lines gone")
    return 1 if upward or ((new or gone) and ns.strict) else 0


if __name__ == "__main__":
    sys.exit(main())
