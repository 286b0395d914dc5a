"""Starts Debian's Orca as a screen reader for one test. Speech goes to a server that makes no
sound and writes each utterance, as Orca hands it over, to a file a line at a time, so that a test
reads each as it is given. Orca's own debug log, which slows it down, is written only when a third
path is given.

    python3 orca_launch.py SPEECH_LOG PREFS_DIR [DEBUG_LOG]

Orca's own entry refuses to start while another Orca of the same user runs; the tests run several
at once, each on a private session and accessibility bus, so this starts Orca without that check.
"""
import sys


class SilentSpeechServer:
    """A speech server that says nothing and writes down what it is given to say."""

    _instance = None
    log = None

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

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            # One line an utterance, as Orca's debug log has it.
            SilentSpeechServer.log.write("SPEECH OUTPUT: '%s'\n" % text.replace("\n", " "))

    def speakCharacter(self, character, acss=None):
        self.speak(character)

    def sayAll(self, utterances, progress_callback):
        for context, acss in utterances:
            self.speak(context.utterance)

    def __getattr__(self, name):
        # stop, increaseSpeechRate, ...: nothing to do without sound.
        return lambda *args, **kwargs: None


def main(speech_log, prefs_dir, debug_log=None):
    from orca import debug, settings

    SilentSpeechServer.log = open(speech_log, "w", buffering=1)
    if debug_log:
        debug.debugLevel = debug.LEVEL_INFO
        debug.debugFile = open(debug_log, "w", buffering=1)
    # Orca imports its speech factory by module name; this module is one, with its SpeechServer.
    sys.modules["orca_silent_speech"] = sys.modules[__name__]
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
    sys.exit(main(*sys.argv[1:4]))
