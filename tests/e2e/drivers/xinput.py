"""Input through the X server, as a user gives it, for the targets whose window is an X window:
xdotool's presses, typing and keys. A driver mixes it in with run(), its window and PARKED, a
point of its screen off the window."""
import math


class XInput:
    # The window's scale factor, from design pixels to the X server's device pixels.
    scale = 1.0

    def device(self, x, y):
        return str(math.floor(x * self.scale)), str(math.floor(y * self.scale))

    def press(self, x, y, button=1):
        self.run("xdotool", "mousemove", "--window", self.window, *self.device(x, y), "click", str(button))
        # Moves the pointer off the window, so the next click is never a double click.
        self.run("xdotool", "mousemove", *self.PARKED)

    def type_into(self, name, text):
        self.click(name)
        self.run("xdotool", "key", "ctrl+a")
        self.run("xdotool", "type", "--delay", "20", text)

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", "20", *keys)
