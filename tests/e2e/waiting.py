"""Waiting for a condition with a deadline, never for a fixed time."""
import time


class Timeout(AssertionError):
    pass


def wait_for(produce, condition=bool, timeout=15.0, message="the condition", interval=0.05):
    """Calls produce until what it returns satisfies condition; returns that. Fails at the deadline,
    naming what it waited for and the last value seen."""
    deadline = time.monotonic() + timeout
    while True:
        value = produce()
        if condition(value):
            return value
        if time.monotonic() > deadline:
            shown = repr(value)
            raise Timeout("timed out after %.0f s waiting for %s; last seen: %s" % (
                timeout, message, shown if len(shown) < 300 else shown[:300] + "..."))
        time.sleep(interval)
