#!/usr/bin/env python3
"""Checks that each folder includes headers only from the folders it may use.

The README's layout table is the one statement of which folder may use
which: its "uses" column names folders in backticks, or "everything above"
for all the folders of the rows before it. A folder may always use itself;
"platform/" stands for every folder under it. Every #include "a/b.h" in a
source or header of a folder in the table must name a header of an allowed
folder. Every folder of the program's own sources is in the table: one
that holds sources outside every row fails too (the tests, benchmarks and
fuzzers, which the table leaves out, excepted).
Usage: layering_check.py SOURCE_ROOT
"""
import pathlib
import re
import sys

ROW = re.compile(r"^\| `([a-z/]+)/` \|[^|]*\|([^|]*)\|\s*$")
FOLDER = re.compile(r"`([a-z/]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".cc", ".h", ".cpp")
# Folders of the tree that are not the program's: its tests, benchmarks and
# fuzzers, and what builds and version control leave.
NOT_THE_PROGRAMS = ("tests", "bench", "fuzz", "dist", ".git")


def allowed_uses(readme):
    """{folder: set of folders it may use}, in the table's order."""
    uses = {}
    for line in readme.splitlines():
        row = ROW.match(line)
        if not row:
            continue
        folder, column = row.group(1), row.group(2)
        if "everything above" in column:
            allowed = set(uses)
        else:
            allowed = set(FOLDER.findall(column))
        uses[folder] = allowed | {folder}
    return uses


def may_use(allowed, header_folder):
    return any(header_folder == a or header_folder.startswith(a + "/")
               for a in allowed)


def folder_of(path, folders):
    """The deepest folder of the table that holds `path`, or None."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def main():
    root = pathlib.Path(sys.argv[1])
    uses = allowed_uses((root / "README.md").read_text(encoding="utf-8"))
    code_folders = [f for f in uses if (root / f).is_dir()]
    if len(code_folders) < 5:
        print("FAILED: the README's layout table was not found")
        return 1
    faults = []
    for source in sorted(root.rglob("*")):
        relative = source.relative_to(root)
        top = relative.parts[0]
        if (source.suffix not in SOURCE_SUFFIXES or not source.is_file() or
                top in NOT_THE_PROGRAMS or top.startswith("build")):
            continue
        if folder_of(relative.as_posix(), code_folders) is None:
            faults.append(f"{relative.parent.as_posix()}/ holds sources "
                          f"({relative.name}) but is not in the README's "
                          f"layout table")
    checked = 0
    for folder in code_folders:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES:
                continue
            relative = source.relative_to(root).as_posix()
            owner = folder_of(relative, code_folders)
            if owner != folder:
                continue  # a deeper row's file, checked there
            checked += 1
            text = source.read_text(encoding="utf-8")
            for header in INCLUDE.findall(text):
                if "/" not in header:
                    continue  # generated beside the target (ui_*.h)
                header_folder = header.rsplit("/", 1)[0]
                header_owner = folder_of(header_folder, uses) or header_folder
                if not may_use(uses[folder], header_owner):
                    faults.append(f"{relative}: includes {header}, but "
                                  f"{folder}/ may use only "
                                  f"{', '.join(sorted(uses[folder]))}")
    for fault in faults:
        print("FAILED:", fault)
    print(f"{checked} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
