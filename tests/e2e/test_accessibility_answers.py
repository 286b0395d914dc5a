"""How soon the program answers a screen reader's calls from another process while the world runs,
at Fast and at the speed bar's middle, where the run loop waits between iterations."""
import pytest

from test_screen_reader import set_speed

pytestmark = pytest.mark.needs("answer-times")

# An accessibility call into the program answers this soon, whatever the program is doing.
ANSWER_WITHIN = 0.1


@pytest.mark.parametrize("position", [200, 100], ids=["fast", "speed_100"])
def test_a_screen_readers_calls_are_answered_within_100_ms_during_a_run(app, position):
    set_speed(app, position)
    app.click("ButtonRun")
    started = app.number("EditIterations")
    app.wait_for_text("EditIterations", lambda t: int(t) > started + 3, timeout=10)
    before = app.number("EditIterations")
    times = app.answer_times(5)
    after = app.number("EditIterations")
    app.click("ButtonStop")
    assert times, "no window answered"
    assert after > before, "the world ran on while the calls were answered"
    assert max(times) < ANSWER_WITHIN, "slowest answer %.3f s of %d" % (max(times), len(times))
