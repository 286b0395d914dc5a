"""One driver per target, named as the backends are in platform/backends.txt, with the targets a
backend's build also runs there ("+wayland": the qt backend's program native on a Wayland
compositor)."""
import importlib
import os

BACKENDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "backends.txt")


def backends():
    with open(BACKENDS, encoding="utf-8") as rows:
        lines = [row.split() for row in rows if row.strip() and not row.startswith("#")]
    return tuple(name for fields in lines for name in [fields[0]] + [f[1:] for f in fields[1:] if f.startswith("+")])


TARGETS = backends()


def driver_class(target):
    if target not in TARGETS:
        raise ValueError("unknown target %r (one of %s)" % (target, ", ".join(TARGETS)))
    return importlib.import_module("drivers." + target).DRIVER
