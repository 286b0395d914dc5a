#!/usr/bin/env python3
"""Fails when README.md or a page of docs/ names a file or folder that the tree does not hold.

A name counts as a path when it stands in backticks or is a link's target and either holds a slash
or ends in a file extension. A path is looked up from the top of the tree, from the page's own
folder, and as the end of any path in the tree (docs often name `drivers/qt.py` inside the
folder they describe). A bare file name must be some file's name. Build outputs (`build*/...`),
absolute paths of an installed system, and names written as placeholders (`platform/NAME/`) are
not in the tree by design.
"""
import fnmatch
import os
import pathlib
import re
import sys

TOKEN = re.compile(r"`([^`\s]+)`|\]\(([^)\s]+)\)")
PATH_LIKE = re.compile(r"^[A-Za-z0-9_.*\-/]+$")
EXTENSION = re.compile(r"\.(cpp|h|py|md|js|txt|sh|json|cmake|png|in|supp|rc|ico|svg|html|exe|ttf|xml|desktop)$")
PLACEHOLDER = re.compile(r"^[A-Z][A-Z0-9_]*$")
# Files the build writes, which the docs name where they tell what a build leaves behind.
GENERATED = {"design.json", "fault-design.json", "game-of-life.exe", "inspect-window.exe"}
SKIPPED_FOLDERS = {".git", "node_modules"}


def tree_files(root):
    files = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS and not s.startswith("build")]
        relative = pathlib.Path(folder).relative_to(root).as_posix()
        for name in names:
            files.append(name if relative == "." else f"{relative}/{name}")
    return files


def candidates(text):
    for code, link in TOKEN.findall(text):
        token = (code or link).split("#")[0].rstrip(":,.")
        if not token or "://" in token or not PATH_LIKE.match(token):
            continue
        if token.startswith("/") or token.startswith("build") or re.fullmatch(r"\.\w+", token):
            continue
        if "/" in token or EXTENSION.search(token):
            yield token


def exists(token, page_folder, files, folders):
    if "/" not in token:
        if token in GENERATED:
            return True
        pattern = token
        return any(fnmatch.fnmatch(pathlib.PurePosixPath(f).name, pattern) for f in files)
    # Placeholders such as NAME or COMMAND stand for any one name.
    pattern = "/".join("*" if PLACEHOLDER.match(part) else part for part in token.rstrip("/").split("/"))
    prefixes = ["", f"{page_folder}/" if page_folder not in ("", ".") else ""]
    for prefix in prefixes:
        full = os.path.normpath(prefix + pattern).replace(os.sep, "/")
        if any(fnmatch.fnmatch(entry, full) for entry in folders) or any(
            fnmatch.fnmatch(f, full) or f.startswith(full + ".") for f in files
        ):
            return True
    # A path named inside the folder a page describes.
    return any(fnmatch.fnmatch(entry, "*/" + pattern) for entry in folders + files)


def main(root):
    root = pathlib.Path(root)
    files = tree_files(root)
    folders = sorted({str(pathlib.PurePosixPath(f).parent) for f in files} - {"."})
    # Every ancestor of a file is a folder too.
    folders = sorted({"/".join(f.split("/")[: i + 1]) for f in folders for i in range(f.count("/") + 1)})
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    missing = []
    checked = 0
    for page in pages:
        page_folder = page.parent.relative_to(root).as_posix()
        for token in sorted(set(candidates(page.read_text(encoding="utf-8")))):
            checked += 1
            if not exists(token, page_folder, files, folders):
                missing.append(f"{page.relative_to(root).as_posix()}: {token}")
    for line in missing:
        print(f"not in the tree: {line}")
    print(f"{checked} paths named in {len(pages)} pages, {len(missing)} missing")
    return 1 if missing or not checked else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
