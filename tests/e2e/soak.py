"""Random user input through a target's driver, as long as a budget of events allows: clicks on
every control, presses on the world with any button, keys that open nothing, typing, moves of the
speed bar, Runs nested in Runs and Stops. After every Stop a Step is held to the Life rule, cell
for cell against the screenshot, and the Population box to the live cells shown. It ends by
closing the window, where the target has one to close, which must end the program with exit code 0.

    soak.py --target=qt --design=DESIGN --program=PROGRAM [--seed=N] [--events=N]

It prints its seed first; the same seed gives the same sequence of actions.
"""
import collections
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenario import cells_against_the_rule  # noqa: E402
from standalone import driver_for, target_parser  # noqa: E402
from waiting import wait_for  # noqa: E402

# Keys that move the focus or what the focused control holds, and never open a window or press a
# button (Space and Return would press the focused one, a Stop the soak would not check).
KEYS = ["Left", "Right", "Up", "Down", "Prior", "Next", "Home", "End", "Tab", "shift+Tab", "BackSpace", "ctrl+a"]
SPEED = "TrackBar1"
RESETS = ("ButtonResetRandom", "ButtonResetDead", "ButtonResetAlive", "ButtonResetRepeat")


class SoakFailure(AssertionError):
    pass


class Soak:
    def __init__(self, app, seed):
        self.app = app
        self.random = random.Random(seed)
        self.events = 0
        self.counts = collections.Counter()
        self.recent = collections.deque(maxlen=12)
        design = app.design
        self.controls = [c["name"] for c in design.data["controls"] if c["kind"] != "timer" and c["visible"]]
        self.edits = design.edits()
        self.actions = [(8, self.click_control), (6, self.press_world), (4, self.run), (1, self.stop_and_step),
                        (4, self.keys), (2, self.type), (3, self.move_speed_bar), (2, self.reset)]

    def go(self, budget):
        while self.events < budget:
            action = self.random.choices([a for _, a in self.actions], [w for w, _ in self.actions])[0]
            action()
            if not self.app.running():
                raise SoakFailure("the program ended during %s" % self.recent[-1])
        self.stop_and_step()

    def note(self, what, events=1):
        self.events += events
        self.counts[what.split(" ")[0]] += 1
        self.recent.append(what)

    def point_in(self, rect):
        return (rect.left + self.random.random() * rect.width, rect.top + self.random.random() * rect.height)

    def click_control(self):
        name = self.random.choice(self.controls)
        if name in ("ButtonRun", "ButtonStop"):
            (self.run if name == "ButtonRun" else self.stop_and_step)()
            return
        items = self.app.design.control(name)["items"]
        item = self.random.randrange(len(items)) if items else None
        self.note("click %s%s" % (name, "" if item is None else " item %d" % item))
        self.app.click(name, item)

    def reset(self):
        # Mostly a random world, so that the checked Steps have much to follow; the clicks on
        # every control press the other resets now and then.
        name = self.random.choices(RESETS, (6, 1, 1, 1))[0]
        self.note("reset %s" % name)
        self.app.click(name)

    def press_world(self):
        x, y = self.point_in(self.app.design.world)
        # Every button toggles a cell; elsewhere the right button could open a menu.
        button = self.random.choice((1, 2, 3))
        self.note("press world %.2f,%.2f button %d" % (x, y, button))
        self.app.press(x, y, button)

    def run(self):
        self.note("run")
        self.app.click("ButtonRun")

    def keys(self):
        keys = [self.random.choice(KEYS) for _ in range(self.random.randint(1, 4))]
        self.note("keys %s" % " ".join(keys), len(keys))
        self.app.keys(*keys)

    def type(self):
        name = self.random.choice(self.edits)
        text = str(self.random.randrange(10 ** self.random.randint(1, 6)))
        self.note("type %s into %s" % (text, name), 2 + len(text))
        self.app.type_into(name, text)

    def move_speed_bar(self):
        x, y = self.point_in(self.app.design.place(SPEED))
        key = self.random.choice(("Left", "Right", "Prior", "Next", "Home", "End"))
        self.note("speed %.2f,%.2f then %s" % (x, y, key), 2)
        self.app.press(x, y)
        self.app.keys(key)

    def stop_and_step(self):
        """Stop, then once every run has ended a Step, held to the rule and the Population box."""
        app = self.app
        self.note("stop")
        app.click("ButtonStop")
        seen = []

        def settled(text):
            seen.append(text)
            return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]
        # At Slow an iteration comes every 200 ms at least, so three equal reads half a second
        # apart mean no run goes on; the still screenshots then show its last world.
        wait_for(lambda: app.read("EditIterations"), settled, 60, "the runs to end after Stop", interval=0.25)
        before = app.still_world()
        # Typed text marks the box, so the number the Step writes there shows that it has run.
        self.note("step", 7)
        app.type_into("EditIterations", "step")
        # Input and the boxes' reads take different ways to the program (on Wayland the compositor
        # and the accessibility bus), so the mark must show before the Step can be told by it.
        app.wait_for_text("EditIterations", lambda t: t == "step")
        app.click("ButtonStep")
        count = int(app.wait_for_text("EditIterations", lambda t: t.isdigit(), timeout=30))
        after = app.still_world()
        wrong = cells_against_the_rule(before, after, count - 1, app.design)
        if wrong:
            raise SoakFailure("%d cells differ from the rule after Step, e.g. %s" % (len(wrong), wrong[:5]))
        population = app.read("EditPopulation")
        if population != str(after.population()):
            raise SoakFailure("Population shows %s, the world %d live cells" % (population, after.population()))
        error = app.error_text()
        if error:
            raise SoakFailure("an error box shows: %s" % error)


def main():
    parser = target_parser(__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=None, help="the random sequence; a fresh one by default")
    parser.add_argument("--events", type=int, default=150, help="input events to send before the last Stop")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2 ** 31)
    print("soak: seed %d (--seed), %d events, target %s" % (seed, args.events, args.target), flush=True)

    app = driver_for(args)
    started = time.monotonic()
    soak = Soak(app, seed)
    try:
        app.start_with_first_world()
        soak.go(args.events)
        if "close" in app.capabilities:
            code = app.close()
            if code != 0:
                raise SoakFailure("the program ended with exit code %s" % code)
        else:
            print("soak: %s has no window to close, so the program's end is not checked" % args.target, flush=True)
    except Exception:
        print("soak: failed with seed %d after %d events; the last actions:" % (seed, soak.events), flush=True)
        for what in soak.recent:
            print("soak:   " + what)
        raise
    finally:
        app.stop()
    seconds = time.monotonic() - started
    print("soak: %d events in %.0f s, %d checked Stops, %d Runs" % (
        soak.events, seconds, soak.counts["stop"], soak.counts["run"]))
    print("soak: actions " + ", ".join("%s %d" % kv for kv in sorted(soak.counts.items())))


if __name__ == "__main__":
    main()
