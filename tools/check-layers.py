#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it must not depend on.

Every project include names its folder from the repository root ("control/Controller.h"), so the
layer of each dependency shows in the include itself. The layers, lowest first: core (the
simulation, no window system), platform (the window classes every backend shares), one folder per
backend beneath platform/, control, ui. tests/, bench/ and tools/ may use every layer.
"""
import pathlib
import re
import sys

# Folder -> the folders its files may include from. A backend folder sees the shared layer and
# itself only; the shared layer sees no backend.
ALLOWED = {
    "core": ["core"],
    "platform": ["platform"],
    "platform/qt": ["platform", "platform/qt"],
    "platform/win32": ["platform", "platform/win32"],
    "platform/web": ["platform", "platform/web"],
    "control": ["core", "platform", "control"],
    "ui": ["core", "platform", "control", "ui"],
}
# The Windows entry point needs the Windows headers as the backend includes them; the page's entry
# takes its arguments from the link, which only the browser backend reads.
EXCEPTIONS = {("ui/WinMain.cpp", "platform/win32"), ("ui/WebMain.cpp", "platform/web")}
BACKENDS = ["platform/qt", "platform/win32", "platform/web"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) >= 2 and parts[0] == "platform" and "/".join(parts[:2]) in BACKENDS and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else ""


def main(root):
    root = pathlib.Path(root)
    problems = []
    checked = 0
    for layer in ALLOWED:
        for source in sorted((root / layer).glob("*")):
            if source.suffix not in (".h", ".cpp", ".in") or not source.is_file():
                continue
            relative = source.relative_to(root).as_posix()
            checked += 1
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if "/" not in included:
                    if (root / layer / included).exists():
                        problems.append(f"{relative}: include \"{included}\" without its folder")
                    continue
                target = folder_of(included)
                if target not in ALLOWED[layer] and (relative, target) not in EXCEPTIONS:
                    problems.append(f"{relative}: {layer} must not include {included}")
    for problem in problems:
        print(problem)
    print(f"{checked} files checked, {len(problems)} layer violations")
    return 1 if problems else 0 if checked else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
