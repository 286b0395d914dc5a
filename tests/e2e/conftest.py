"""The suite's command line and fixtures: one target a run, chosen with --target."""
import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))

from design import Design  # noqa: E402
from drivers import TARGETS, driver_class  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--target", choices=TARGETS, required=True, help="the backend to drive")
    parser.addoption("--program", help="the program (the site folder for web)")
    parser.addoption("--fault-program", help="the test program whose handler throws (its site folder for web)")
    parser.addoption("--design", help="the main window's design, as design-export writes it")
    parser.addoption("--fault-design", help="the fault window's design")
    parser.addoption("--driver-option", action="append", default=[], metavar="KEY=VALUE",
                     help="a setting of the target's driver, e.g. wine-dir=DIR")


def pytest_configure(config):
    config.addinivalue_line("markers", "needs(capability): runs only on targets whose driver has the capability")
    config.driver_options = dict(option.split("=", 1) for option in config.getoption("driver_option"))


def pytest_collection_modifyitems(config, items):
    capabilities = driver_class(config.getoption("target")).capabilities
    kept, left_out = [], []
    for item in items:
        needed = {c for mark in item.iter_markers("needs") for c in mark.args}
        (kept if needed <= capabilities else left_out).append(item)
    if left_out:
        config.hook.pytest_deselected(items=left_out)
        items[:] = kept


@pytest.fixture(scope="session")
def design(pytestconfig):
    return Design.load(pytestconfig.getoption("design"))


@pytest.fixture
def driver(pytestconfig, design):
    """The target's driver, not started yet; whatever it started ends with the test."""
    instance = driver_class(pytestconfig.getoption("target"))(pytestconfig, design)
    yield instance
    instance.stop()


@pytest.fixture
def app(driver):
    """The program, started, after its start-up timer has drawn the first world."""
    driver.start_with_first_world()
    return driver
