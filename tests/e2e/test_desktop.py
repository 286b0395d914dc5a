"""The window as the desktop knows it: on Wayland the app id names the launcher entry, from which
the desktop takes the icon and the name it shows for the window."""
import pathlib

import pytest

PACKAGING = pathlib.Path(__file__).parent.parent.parent / "packaging"


def entry_keys(path):
    return dict(line.split("=", 1) for line in path.read_text().splitlines() if "=" in line)


@pytest.mark.needs("app-id")
def test_the_window_has_the_programs_title_and_the_launcher_entrys_name_as_its_app_id(app):
    [(title, app_id)] = app.window_identity()
    assert title == app.design.title
    entry = PACKAGING / (app_id + ".desktop.in")
    assert entry.is_file(), "no launcher entry is named after the app id %r" % app_id
    # The build writes the entry with the app id for @APP_ID@; its icons are named the same.
    assert entry_keys(entry)["Icon"] == "@APP_ID@"
    assert (PACKAGING / "icons" / (app_id + ".svg")).is_file()
