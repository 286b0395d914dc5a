"""A private X display (Xvfb) with a session bus of its own, and so an accessibility bus of its own,
for a driver whose target runs on a desktop: the program's window, or a browser with a screen
reader beside it."""
import os
import subprocess

from waiting import wait_for


def first_line(process):
    return process.stdout.readline().decode().strip()


def start_x_server(folder, size="1920x1440x24"):
    """A private Xvfb that takes connections: (the server, its log, the display's name)."""
    # Without -noreset the server resets when its last client leaves and refuses clients meanwhile,
    # so a program started just after a check of the display would fail to open it.
    log = open(os.path.join(folder, "xvfb.log"), "w+")
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.PIPE, stderr=log)
    display = ":" + first_line(server)

    def answers():
        if server.poll() is not None:
            log.seek(0)
            raise RuntimeError("the X server ended: " + log.read())
        return subprocess.run(["xdotool", "getmouselocation"], env=dict(os.environ, DISPLAY=display),
                              capture_output=True).returncode == 0

    wait_for(answers, bool, 15, "the X server on %s to take connections" % display)
    return server, log, display


def start_session_bus(env):
    """A session bus of its own for the environment: (the bus daemon, its address)."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return bus, first_line(bus)


def end_processes(*processes):
    """Asks each process that runs to end, and kills one that does not within 10 s. Asked rather than
    killed, so that an X server removes its lock and socket and the next may take its display at once."""
    for process in processes:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(10)


class PrivateDesktop:
    def __init__(self, folder, size="1920x1440x24"):
        self.folder = folder
        self.server, self.server_log, self.display = start_x_server(folder, size)
        self.bus, self.bus_address = start_session_bus(self.environment())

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
        end_processes(self.bus, self.server)
        self.server_log.close()
