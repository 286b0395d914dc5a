"""One driver per target, named as the backends are: qt, win32, web; and wayland, the qt backend's
program native on a Wayland compositor."""
import importlib

TARGETS = ("qt", "wayland", "win32", "web")


def driver_class(target):
    if target not in TARGETS:
        raise ValueError("unknown target %r (one of %s)" % (target, ", ".join(TARGETS)))
    return importlib.import_module("drivers." + target).DRIVER
