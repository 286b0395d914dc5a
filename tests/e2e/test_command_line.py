"""The command line: on Linux what the program started from a terminal prints where, its exit
status, and no window where none is asked for (run without any display, a window would fail it);
on Windows, which has no console, the same texts in a message box and no window."""
import re

import pytest

from waiting import wait_for

USAGE = re.compile(r"Usage: game-of-life \[OPTION\]\.\.\. \[FILE\]\n(.*\n)*  -h, --help .*\n      --version .*\n"
                   r"      -- .*\n$")
VERSION = re.compile(r"Game of Life \d+\.\d+\.\d+\n$")
UNKNOWN = "game-of-life: unknown option '{}'. Run 'game-of-life --help' for the options.\n\n"
SECOND = "game-of-life: one pattern file at most; '{}' is a second one. Give one file.\n\n"


def usage_after(prefix):
    return re.compile(re.escape(prefix) + USAGE.pattern)


CASES = [
    # label, arguments, status, standard output, standard error (None: empty)
    ("short help", ["-h"], 0, USAGE, None),
    ("long help", ["--help"], 0, USAGE, None),
    ("help after a file", ["glider.rle", "--help"], 0, USAGE, None),
    ("version", ["--version"], 0, VERSION, None),
    ("unknown option", ["--frobnicate"], 2, None, usage_after(UNKNOWN.format("--frobnicate"))),
    ("unknown option before help", ["-x", "--help"], 2, None, usage_after(UNKNOWN.format("-x"))),
    ("second file", ["a.rle", "b.rle"], 2, None, usage_after(SECOND.format("b.rle"))),
    ("second file after the end of options", ["--", "a.rle", "--version"], 2, None,
     usage_after(SECOND.format("--version"))),
]


@pytest.mark.needs("console")
@pytest.mark.parametrize("label,args,status,out,err", CASES, ids=[c[0] for c in CASES])
def test_options_answer_on_the_terminal_with_their_status_and_no_window(driver, label, args, status, out, err):
    got_status, got_out, got_err = driver.run_to_end(args)
    assert got_status == status, (label, got_out, got_err)
    assert (got_out == "") if out is None else out.match(got_out), (label, got_out)
    assert (got_err == "") if err is None else err.match(got_err), (label, got_err)


@pytest.mark.needs("console")
def test_a_file_named_like_an_option_after_the_end_of_options_opens_the_window_with_it(driver, tmp_path):
    pattern = tmp_path / "--help"
    pattern.write_text("bo$2bo$3o!\n")
    driver.start(["--", str(pattern)])
    world = driver.world(lambda w: w.population() > 0, timeout=20, message="the start-up world")
    assert world.cells() == {(49, 48), (50, 49), (48, 50), (49, 50), (50, 50)}


@pytest.mark.needs("console")
def test_a_file_that_cannot_be_loaded_gets_its_error_box_and_the_same_text_on_standard_error(driver, tmp_path):
    pattern = tmp_path / "small-torus.rle"
    pattern.write_text("x = 3, y = 3, rule = B3/S23:T50,50\nbo$2bo$3o!\n")
    driver.start([str(pattern)])
    text = ("small-torus.rle is not a pattern that can be loaded.\n"
            "Line 1: the rule 'B3/S23:T50,50' is made for a 50 x 50 torus; this world is 100 x 100.\n")
    message = wait_for(driver.error_text, bool, timeout=20, message="the error box")
    assert text.splitlines()[1] in message
    wait_for(driver.standard_error, lambda errors: text in errors, timeout=10,
             message="the error box's text on standard error")
    driver.dismiss_error()



def words(text):
    return " ".join(text.split())


BOX_CASES = [
    # label, arguments, status, the start of the box's words, words it holds further on
    ("help", ["--help"], 0, "Usage: game-of-life [OPTION]... [FILE]",
     "-h, --help show this help and exit --version show the version and exit"),
    ("version", ["--version"], 0, "Game of Life 1.", ""),
    ("unknown option", ["--frobnicate"], 2, words(UNKNOWN.format("--frobnicate")) + " Usage: game-of-life", ""),
    ("second file", ["a.rle", "b.rle"], 2, words(SECOND.format("b.rle")) + " Usage: game-of-life", ""),
]


@pytest.mark.needs("console-box")
@pytest.mark.parametrize("label,args,status,start,further", BOX_CASES, ids=[c[0] for c in BOX_CASES])
def test_options_answer_in_a_message_box_with_their_status_and_no_window(driver, label, args, status, start,
                                                                          further):
    got_status, text, window = driver.run_to_end(args)
    assert got_status == status, (label, text)
    # The box may break the text into lines of its width, between words only.
    assert words(text).startswith(start) and further in words(text), (label, text)
    assert not window, label
