"""The suite's command line for scripts that drive a target without pytest (the soak, the
screenshots): the same options, so a target's driver arguments serve them all."""
import argparse

from design import Design
from drivers import TARGETS, driver_class


class Settings:
    """The command line, offered to a driver as pytest's configuration is."""

    def __init__(self, args):
        self.args = args
        self.driver_options = dict(option.split("=", 1) for option in args.driver_option)

    def getoption(self, name):
        return getattr(self.args, name)


def target_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--target", choices=TARGETS, required=True)
    parser.add_argument("--program", help="the program (the site folder for web)")
    parser.add_argument("--design", required=True, help="the main window's design, as design-export writes it")
    parser.add_argument("--fault-program", help="the fault window's program")
    parser.add_argument("--fault-design", help="the fault window's design")
    parser.add_argument("--driver-option", action="append", default=[], metavar="KEY=VALUE")
    return parser


def driver_for(args):
    return driver_class(args.target)(Settings(args), Design.load(args.design))
