#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it must not depend on, or when a backend
reaches into the shared layer past its interface.

Every project include names its folder from the repository root ("control/Controller.h"), so the
layer of each dependency shows in the include itself. The layers, lowest first: core (the
simulation, no window system), platform (the window classes every backend shares), one folder per
backend beneath platform/, control, ui. tests/, bench/ and tools/ may use every layer.

A backend knows the shared controls only through platform/Backend.h: it includes none of the
headers named after a shared class (platform/TForm.h, platform/TButton.h, ...), casts to none of the
shared layer's classes (TLabel, TForm, ...; its own peer classes it may cast to) and does not use
the program's global Application. Nor does the shared layer itself, but for the application's own
files: its controls reach the backend and the program's dispatch through their form.
"""
import pathlib
import re
import sys


def backends():
    """The backends' folders, from the one list of them (platform/backends.txt)."""
    rows = (pathlib.Path(__file__).resolve().parent.parent / "platform" / "backends.txt").read_text(encoding="utf-8")
    return ["platform/" + row.split()[0] for row in rows.splitlines() if row.strip() and not row.startswith("#")]


BACKENDS = backends()
# Folder -> the folders its files may include from. A backend folder sees the shared layer and
# itself only; the shared layer sees no backend.
ALLOWED = {
    "core": ["core"],
    "platform": ["platform"],
    **{backend: ["platform", backend] for backend in BACKENDS},
    "control": ["core", "platform", "control"],
    "ui": ["core", "platform", "control", "ui"],
}
# The Windows entry point needs the Windows headers as the backend includes them; the page's entry
# takes its arguments from the link, which only the browser backend reads.
EXCEPTIONS = {("ui/WinMain.cpp", "platform/win32"), ("ui/WebMain.cpp", "platform/web")}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SHARED_CLASS = re.compile(r'^\s*class\s+(T[A-Z]\w*)\b[^;]*$', re.M)
CAST = re.compile(r'\b(?:dynamic|static|reinterpret|const)_cast\s*<\s*(?:const\s+)?(\w+)')
# A C-style cast: a parenthesised pointer or reference type before an operand, unlike an unnamed
# parameter, which a qualifier, a body or the end of the declaration follows.
C_CAST = re.compile(r'\(\s*(?:const\s+)?(\w+)\s*(?:const\s*)?[*&]\s*\)\s*(?!(?:const|override|final|noexcept)\b)[\w(*]')
APPLICATION = re.compile(r'\bApplication\b')
# The files of the shared layer that define the program's application object.
APPLICATION_FILES = {"platform/TApplication.h", "platform/TApplication.cpp"}
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def folder_of(path):
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) >= 2 and parts[0] == "platform" and "/".join(parts[:2]) in BACKENDS and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else ""


def shared_classes(root):
    """The classes that the shared layer's headers define."""
    names = set()
    for header in (root / "platform").glob("*.h"):
        names.update(SHARED_CLASS.findall(header.read_text(encoding="utf-8")))
    return names


def control_headers(root):
    """The shared layer's headers named after a class they define: the shared controls' own."""
    return {
        header.relative_to(root).as_posix()
        for header in (root / "platform").glob("*.h")
        if header.stem in SHARED_CLASS.findall(header.read_text(encoding="utf-8"))
    }


def without_comments(code):
    return COMMENT.sub(lambda m: '""' if m.group(0).startswith('"') else " ", code)


def uses_application(code):
    return APPLICATION.search(without_comments(code)) is not None


def reaches_past_interface(code, shared):
    """What in a backend's source goes past the backend interface: casts to shared classes, Application."""
    code = COMMENT.sub(lambda m: '""' if m.group(0).startswith('"') else " ", code)
    found = [f"casts to {name}" for name in CAST.findall(code) + C_CAST.findall(code) if name in shared]
    if APPLICATION.search(code):
        found.append("uses Application")
    return found


def main(root):
    root = pathlib.Path(root)
    problems = []
    checked = 0
    shared = shared_classes(root)
    controls = control_headers(root)
    for layer in ALLOWED:
        for source in sorted((root / layer).glob("*")):
            if source.suffix not in (".h", ".cpp", ".in") or not source.is_file():
                continue
            relative = source.relative_to(root).as_posix()
            checked += 1
            code = source.read_text(encoding="utf-8")
            if layer in BACKENDS:
                problems += [f"{relative}: {layer} {what}" for what in reaches_past_interface(code, shared)]
            elif layer == "platform" and relative not in APPLICATION_FILES and uses_application(code):
                problems.append(f"{relative}: the shared layer uses Application")
            for included in INCLUDE.findall(code):
                if "/" not in included:
                    if (root / layer / included).exists():
                        problems.append(f"{relative}: include \"{included}\" without its folder")
                    continue
                if layer in BACKENDS and included in controls:
                    problems.append(f"{relative}: {layer} must not include the shared control header {included}")
                target = folder_of(included)
                if target not in ALLOWED[layer] and (relative, target) not in EXCEPTIONS:
                    problems.append(f"{relative}: {layer} must not include {included}")
    for problem in problems:
        print(problem)
    print(f"{checked} files checked, {len(problems)} layer violations")
    return 1 if problems else 0 if checked else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
