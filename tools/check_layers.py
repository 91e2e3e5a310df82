#!/usr/bin/env python3
''''exec python3 "$0" "$@" # a shell running this file (bash tools/check_layers.py) hands it to Python'''
# Checks every `#include "..."` in the repository against the layer table in docs/architecture.md.
#
# The table's rows name a folder (first column) and the folders its files may include (last column). A
# file belongs to the row of the longest folder that starts its path; an include belongs to the row folder
# that starts the included path. An include of a folder the file's row does not list runs upward or
# sideways: it is reported as `file:line: ...` and the check fails. Includes that name no repository file
# (a library's own header in quotes) are left alone; an include relative to the including file counts as
# the folder it resolves to. Every folder with C++ files must have a row.
#
# Usage: check_layers.py [--root DIR]   (exit 0: clean, 1: bad includes, 2: the table cannot be read)
import argparse
import os
import re
import sys

CPP = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CELL_FOLDER = re.compile(r"`([^`]+/)`")
SKIP_DIRS = {".git", "__pycache__"}
SKIP_TOP = {"build"}  # the build trees; store_core/build/ is a room


def read_table(doc_path):
    """The rows of the first table under '## Layers' whose header has a 'may include' column."""
    rows = {}
    with open(doc_path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    in_layers = False
    header = None
    for line in lines:
        if line.startswith("## "):
            in_layers = line.strip() == "## Layers"
            header = None
            continue
        if not in_layers or not line.startswith("|"):
            if header is not None and rows:
                break
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if header is None:
            if cells[-1].lower() != "may include":
                continue
            header = cells
            continue
        if set(line.replace("|", "").strip()) <= set("-: "):
            continue
        allowed = CELL_FOLDER.findall(cells[-1])
        for folder in CELL_FOLDER.findall(cells[0]):
            rows[folder] = allowed
    return rows


def row_of(path, rows):
    best = None
    for folder in rows:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def cpp_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        top = os.path.abspath(dirpath) == os.path.abspath(root)
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not (top and d in SKIP_TOP))
        for name in sorted(filenames):
            if name.endswith(CPP):
                yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def check(root):
    doc = os.path.join(root, "docs", "architecture.md")
    try:
        rows = read_table(doc)
    except OSError as e:
        print(f"check_layers: cannot read {doc}: {e}", file=sys.stderr)
        return 2
    if not rows:
        print(f"check_layers: no layer table ('may include' column under '## Layers') in {doc}", file=sys.stderr)
        return 2
    problems = []
    for path in cpp_files(root):
        own = row_of(path, rows)
        if own is None:
            problems.append(f"{path}:1: this folder has no row in the layer table of docs/architecture.md")
            continue
        allowed = rows[own]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
                if os.path.isfile(os.path.join(root, beside)):
                    resolved = beside
                elif os.path.isfile(os.path.join(root, target)):
                    resolved = target
                else:
                    continue  # not one of ours
                to = row_of(resolved, {f: None for f in rows}) or resolved.split("/")[0] + "/"
                layer = next((a for a in allowed if resolved.startswith(a)), None)
                if layer is None:
                    problems.append(f'{path}:{number}: includes "{target}" ({to}), which {own} may not include '
                                    f"(allowed: {', '.join(allowed)})")
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layer table", file=sys.stderr)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(
        description="Checks every #include \"...\" in the repository against the layer table in docs/architecture.md.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    return check(os.path.abspath(args.root))


if __name__ == "__main__":
    sys.exit(main())
