"""A private X display (Xvfb) with a session bus of its own, and so an accessibility bus of its own,
for a driver whose target runs on a desktop: the program's window, or a browser with a screen
reader beside it."""
import os
import subprocess

from waiting import wait_for


def first_line(process):
    return process.stdout.readline().decode().strip()


class PrivateDesktop:
    def __init__(self, folder, size="1920x1440x24"):
        # Without -noreset the server resets when its last client leaves and refuses clients meanwhile,
        # so a program started just after a check of the display would fail to open it.
        self.folder = folder
        self.server_log = open(os.path.join(folder, "xvfb.log"), "w+")
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                                       stdout=subprocess.PIPE, stderr=self.server_log)
        self.display = ":" + first_line(self.server)
        wait_for(self.server_answers, bool, 15, "the X server on %s to take connections" % self.display)
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    env=self.environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.bus_address = first_line(self.bus)

    def server_answers(self):
        if self.server.poll() is not None:
            self.server_log.seek(0)
            raise RuntimeError("the X server ended: " + self.server_log.read())
        return subprocess.run(["xdotool", "getmouselocation"], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True).returncode == 0

    def environment(self):
        """This desktop's display, session bus and runtime folder in place of the caller's."""
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.folder)
        if getattr(self, "bus_address", None):
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return env

    def run(self, *command, timeout=20):
        return subprocess.run(command, env=self.environment(), capture_output=True, text=True, timeout=timeout).stdout

    def stop(self):
        # Asked to end rather than killed, so that the X server removes its lock and socket and the
        # next server may take its display at once.
        for process in (self.bus, self.server):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(10)
        self.server_log.close()
