"""One driver per target, named as the backends are in platform/backends.txt."""
import importlib
import os

BACKENDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "backends.txt")


def backends():
    with open(BACKENDS, encoding="utf-8") as rows:
        return tuple(row.split()[0] for row in rows if row.strip() and not row.startswith("#"))


TARGETS = backends()


def driver_class(target):
    if target not in TARGETS:
        raise ValueError("unknown target %r (one of %s)" % (target, ", ".join(TARGETS)))
    return importlib.import_module("drivers." + target).DRIVER
