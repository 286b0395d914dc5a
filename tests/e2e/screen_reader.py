"""Debian's Orca as a test's screen reader, on a driver's private X display and session bus
(and so its accessibility bus). What Orca speaks is read from the file its silent speech server
writes (orca_launch.py), a line at a time as Orca speaks; scenarios wait for an utterance with
wait_spoken. With LIFE_ORCA_DEBUG=FILE in the environment Orca also writes its debug log to FILE,
which shows why it said what it said (and slows it down)."""
import os
import re
import subprocess
import sys
import time

from waiting import wait_for

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
# Each utterance as SPEECH OUTPUT: 'text', as Orca's debug log also has it (there followed by the
# voice it names, if any, and its settings as a dictionary).
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?:\{.*\})?$")


class Utterance:
    def __init__(self, text, heard):
        self.text = text
        self.heard = heard  # time.monotonic() when the harness read it

    def __repr__(self):
        return repr(self.text)


class Orca:
    def __init__(self, environment, folder):
        """environment: DISPLAY, DBUS_SESSION_BUS_ADDRESS and the rest that the program runs with;
        folder: a private folder for Orca's settings and log."""
        self.log_path = os.path.join(folder, "orca-speech.log")
        prefs = os.path.join(folder, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        open(self.log_path, "w").close()
        self.log = open(self.log_path, "r")
        self.partial = ""
        self.spoken = []
        self.seen = 0  # how many of spoken a scenario has looked at (see mark and since)
        self.error_path = os.path.join(folder, "orca.err")
        self.errors = open(self.error_path, "w")
        debug = [os.environ["LIFE_ORCA_DEBUG"]] if os.environ.get("LIFE_ORCA_DEBUG") else []
        self.process = subprocess.Popen([sys.executable, LAUNCHER, self.log_path, prefs, *debug], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=self.errors)

    def read(self):
        """Takes in what Orca has logged since the last read."""
        chunk = self.log.read()
        if not chunk:
            return
        now = time.monotonic()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            found = SPOKEN.search(line)
            if found:
                self.spoken.append(Utterance(found.group(1), now))

    def wait_ready(self, timeout=30):
        """Orca listens to the accessibility bus: it says so (Screen reader on) once it does."""
        def ready():
            if self.process.poll() is not None:
                raise RuntimeError("Orca ended with status %d; see %s" % (self.process.returncode, self.error_path))
            self.read()
            return bool(self.spoken)
        wait_for(ready, bool, timeout, "Orca to start", interval=0.05)

    def mark(self):
        """Everything spoken so far counts as heard; wait_spoken looks only at what follows."""
        self.read()
        self.seen = len(self.spoken)

    def spoken_texts(self):
        """Everything spoken since Orca started, oldest first."""
        self.read()
        return [u.text for u in self.spoken]

    def since_mark(self):
        self.read()
        return self.spoken[self.seen:]

    def wait_heard(self, condition, timeout, message="Orca to speak"):
        """Waits until the texts spoken since the mark, oldest first, satisfy condition; returns them."""
        return wait_for(lambda: [u.text for u in self.since_mark()], condition, timeout, message, interval=0.01)

    def wait_spoken(self, predicate, timeout, message="Orca to speak"):
        """Waits for an utterance since the mark that satisfies predicate (a function of its text, or
        a regular expression it must contain), and returns it; the mark moves past it."""
        if isinstance(predicate, str):
            pattern = re.compile(predicate)
            predicate = lambda text: pattern.search(text) is not None  # noqa: E731

        def first_match():
            for index, utterance in enumerate(self.since_mark()):
                if predicate(utterance.text):
                    return index, utterance
            return None

        try:
            index, utterance = wait_for(first_match, lambda found: found is not None, timeout, message,
                                        interval=0.01)
        except AssertionError as timeout_error:
            raise AssertionError("%s; spoken since the mark: %r" % (timeout_error, self.since_mark())) from None
        self.seen += index + 1
        return utterance

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)
        self.log.close()
        self.errors.close()
