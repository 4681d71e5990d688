#!/usr/bin/env python3
"""Checks that every translation unit also compiles with clang, warnings as errors.

Reads the build's compile_commands.json, swaps the compiler for clang++ and runs each
command with -fsyntax-only, in parallel. Exits 0 when all pass, 1 naming the failures,
and 77 (CTest's skip code) when no clang is installed.

A pass is remembered in a cache outside the build (keyed on clang's version, the command
and the contents of every file the unit includes, as ninja last recorded them), so a
rebuild or a fresh clone checks again only what changed.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys

SKIP = 77


def find_clang(explicit):
    if explicit:
        return shutil.which(explicit)
    for name in ["clang++"] + [f"clang++-{v}" for v in range(20, 13, -1)]:
        path = shutil.which(name)
        if path:
            return path
    return None


def clang_command(entry, clang):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # Drop a compiler launcher such as ccache, then the compiler itself.
    while args and os.path.basename(args[0]) in ("ccache", "sccache"):
        args = args[1:]
    out = [clang, "-fsyntax-only"]
    skip_next = False
    for arg in args[1:]:
        if skip_next:
            skip_next = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip_next = True
            continue
        if arg in ("-c", "-MD", "-MMD") or arg.startswith("-gz") or arg.startswith("-Winvalid-pch"):
            continue
        out.append(arg)
    return out


def ninja_deps(build_dir):
    """Each object's inputs as ninja recorded them at its last build: {object: [paths]}."""
    if not os.path.exists(os.path.join(build_dir, ".ninja_deps")) or not shutil.which("ninja"):
        return {}
    proc = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)
    deps, current = {}, None
    for line in proc.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target, _, state = line.partition(": #deps")
            current = [] if "(VALID)" in state else None
            if current is not None:
                deps[target] = current
        elif current is not None:
            # ninja records what the compiler wrote, often relative to the build folder
            current.append(os.path.normpath(os.path.join(build_dir, line.strip())))
    return deps


class PassCache:
    """Passed units by a hash of everything that decides the result."""

    def __init__(self, folder, clang, roots):
        self.folder = folder
        self.roots = roots
        version = subprocess.run([clang, "--version"], stdout=subprocess.PIPE, text=True).stdout
        self.salt = hashlib.sha256(("inputs resolved in the build folder\0" + version).encode()).hexdigest()
        self.file_hashes = {}

    def relative(self, text):
        for placeholder, root in self.roots:
            text = text.replace(root, placeholder)
        return text

    def file_hash(self, path):
        known = self.file_hashes.get(path)
        if known is None:
            try:
                with open(path, "rb") as f:
                    known = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                known = "missing"
            self.file_hashes[path] = known
        return known

    def key(self, command, inputs):
        h = hashlib.sha256(self.salt.encode())
        h.update(self.relative("\0".join(command)).encode())
        for path in inputs:
            h.update(f"\0{self.relative(path)}={self.file_hash(path)}".encode())
        return h.hexdigest()

    def path(self, key):
        return os.path.join(self.folder, key[:2], key)

    def has(self, key):
        return os.path.exists(self.path(key))

    def add(self, key):
        os.makedirs(os.path.dirname(self.path(key)), exist_ok=True)
        with open(self.path(key), "w", encoding="utf-8"):
            pass


def output_of(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    for i, arg in enumerate(args[:-1]):
        if arg == "-o":
            return args[i + 1]
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build_dir", help="folder holding compile_commands.json")
    parser.add_argument("--clang", help="clang++ to use (default: the newest found)")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--filter", default="", help="only files whose path contains this")
    parser.add_argument("--skip", default="", help="file of source paths (relative to --source-root) to leave out, "
                        "one a line, each with its reason after a '#'")
    parser.add_argument("--source-root", default="", help="the source tree, left out of cache keys")
    parser.add_argument("--cache", default=os.path.join(os.environ.get("XDG_CACHE_HOME") or
                                                        os.path.expanduser("~/.cache"),
                                                        "quillmoor", "clang-syntax-check"),
                        help="folder of remembered passes; 'none' checks everything")
    ns = parser.parse_args()

    clang = find_clang(ns.clang)
    if not clang:
        print("clang-syntax-check: no clang++ found; skipped")
        return SKIP
    db_path = os.path.join(ns.build_dir, "compile_commands.json")
    try:
        with open(db_path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print(f"clang-syntax-check: cannot read {db_path}: {e}")
        return 1

    entries = [e for e in entries if ns.filter in e["file"] and e["file"].endswith((".cpp", ".cc", ".cxx"))]
    if ns.skip:
        with open(ns.skip, encoding="utf-8") as f:
            skipped = {line.split("#", 1)[0].strip() for line in f} - {""}
        root = os.path.abspath(ns.source_root or ".")
        left_out = [e for e in entries if os.path.relpath(os.path.abspath(e["file"]), root) in skipped]
        for e in left_out:
            print(f"clang-syntax-check: left out {e['file']} (see {ns.skip})")
        entries = [e for e in entries if e not in left_out]

    deps = ninja_deps(ns.build_dir) if ns.cache != "none" else {}
    roots = [("@build@", os.path.abspath(ns.build_dir))]
    if ns.source_root:
        roots.insert(0, ("@source@", os.path.abspath(ns.source_root)))
    cache = PassCache(ns.cache, clang, roots) if deps else None

    def check(entry):
        command = clang_command(entry, clang)
        inputs = deps.get(output_of(entry) or "")
        key = cache.key(command, inputs) if cache and inputs else None
        if key and cache.has(key):
            return entry["file"], 0, ""
        proc = subprocess.run(command, cwd=entry["directory"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if key and proc.returncode == 0:
            cache.add(key)
        return entry["file"], proc.returncode, proc.stdout

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, ns.jobs)) as pool:
        for file, rc, output in pool.map(check, entries):
            if rc != 0:
                failed.append(file)
                print(f"--- {file}\n{output}", end="" if output.endswith("\n") else "\n", flush=True)
    print(f"clang-syntax-check: {len(entries) - len(failed)} of {len(entries)} translation units pass with {clang}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
