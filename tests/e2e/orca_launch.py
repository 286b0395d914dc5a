"""Starts Debian's Orca as a screen reader for one test: speech goes to a server that makes no
sound, and everything Orca logs (what it speaks among it) goes to a file written a line at a time,
so that a test reads each utterance as Orca gives it.

    python3 orca_launch.py LOG PREFS_DIR

Orca's own entry refuses to start while another Orca of the same user runs; the tests run several
at once, each on a private session and accessibility bus, so this starts Orca without that check.
"""
import os
import sys


class SilentSpeechServer:
    """A speech server that takes every utterance and says nothing. Orca logs what it speaks before
    it hands it to the server, so the log holds the speech whatever the server does with it."""

    _instance = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SilentSpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SilentSpeechServer._instance is None:
            SilentSpeechServer._instance = SilentSpeechServer()
        return SilentSpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def __getattr__(self, name):
        # speak, speakCharacter, stop, increaseSpeechRate, ...: all silent.
        return lambda *args, **kwargs: None


def main(log_path, prefs_dir):
    from orca import debug, settings

    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log_path, "w", buffering=1)
    # Orca imports its speech factory by module name; this module is one.
    sys.modules["orca_silent_speech"] = sys.modules[__name__]
    SpeechServer = SilentSpeechServer  # noqa: F841 (looked up by Orca as the factory's class)
    globals()["SpeechServer"] = SilentSpeechServer
    settings.speechServerFactory = "orca_silent_speech"
    settings.speechFactoryModules = ["orca_silent_speech"]
    # Keys echoed as typed would crowd the speech a test waits for.
    settings.enableKeyEcho = False
    settings.enableEchoByCharacter = False
    settings.enableEchoByWord = False
    # A page that loads is not read aloud whole, which would hold Orca in browse mode meanwhile.
    settings.sayAllOnLoad = False
    settings.pageSummaryOnLoad = False

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
