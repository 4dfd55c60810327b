# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Orca, the screen reader of a Debian desktop, on a private X server, with speech-dispatcher speaking
through espeak-ng into libao's null driver; what Orca says is read back from speech-dispatcher's log.

Everything either keeps lives in one temporary directory: their settings, sockets and logs, and a home
of their own, so that neither meets the caller's desktop. Set QUIZ_ORCA_DEBUG_FILE to keep Orca's own
debug log there.
"""

import codecs
import fcntl
import html
import os
import re
import shutil
import subprocess
import tempfile

from .running import Running
from .waiting import wait_until
from .xserver import die_with_parent, terminate

SPEECHD_CONFIG = "/etc/speech-dispatcher"
# Orca's launcher finds other Orcas by user and process name alone, on any display and in any D-Bus
# session, and kills them or refuses to start beside them, so no private home or socket keeps two runs
# apart. Runs of one user take turns under this lock instead: ctest's RESOURCE_LOCK orders the tests of
# one ctest only, and the system drops the lock with the process that holds it, however that ends.
ORCA_LOCK = "/tmp/quiz-orca-%d.lock" % os.getuid()
# How long a run waits for another's Orca: as long as its test's timeout leaves, which ctest hands over.
ORCA_TURN_TIMEOUT = float(os.environ.get("QUIZ_ORCA_TURN_TIMEOUT", "180"))

# At log level 5 speech-dispatcher writes every message a client hands it as it queues it.
_QUEUEING = "Queueing message |"
_QUEUED = re.compile(re.escape(_QUEUEING) + r"(.*?)\| with priority", re.DOTALL)
# Orca hands its messages over as SSML, with a mark before every word.
_TAG = re.compile(r"<[^>]*>")


def _normalised(text):
    return " ".join(text.split())


def _spoken_text(message):
    return _normalised(html.unescape(_TAG.sub("", message)))


def _set_option(path, name, value):
    """Sets an option of a speech-dispatcher configuration file, in place of its own line."""
    with open(path) as conf:
        lines = [line for line in conf.read().splitlines() if line.split()[:1] != [name]]
    with open(path, "w") as conf:
        conf.write("\n".join(lines + ["%s %s" % (name, value)]) + "\n")


def _lock_holder():
    """The process that named itself in the lock file, as ps shows it."""
    try:
        with open(ORCA_LOCK) as lock:
            pid = int(lock.read().split()[0])
        with open("/proc/%d/cmdline" % pid, "rb") as command:
            return "process %d (%s)" % (pid, command.read().replace(b"\0", b" ").decode(errors="replace").strip())
    except (OSError, ValueError, IndexError):
        return "a process that did not name itself in %s" % ORCA_LOCK


class SpeechLog:
    """The messages speech-dispatcher has queued, oldest first.

    At its log level the log grows by megabytes a session, mostly of audio, so each look reads only
    what was written since the last."""

    def __init__(self, path):
        self.path = path
        self._read = 0
        self._decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._unmatched = ""
        self._messages = []

    def messages(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._read)
                written = log.read()
        except FileNotFoundError:
            return []
        self._read += len(written)
        text = self._unmatched + self._decoder.decode(written)
        end = 0
        for queued in _QUEUED.finditer(text):
            self._messages.append(_spoken_text(queued.group(1)))
            end = queued.end()
        # A message still being written is matched once its end is there.
        begun = text.rfind(_QUEUEING, end)
        self._unmatched = text[begun:] if begun >= 0 else text[max(end, len(text) - len(_QUEUEING)):]
        return list(self._messages)

    def mark(self):
        """A point in the speech to wait from."""
        return len(self.messages())

    def wait_for(self, phrases, since, timeout=20, what="speech"):
        """Waits until every phrase has been spoken after the mark since and returns what was spoken.

        A phrase matches within one message or across messages that follow each other."""
        def missing():
            spoken = " ".join(self.messages()[since:])
            return [phrase for phrase in phrases if _normalised(phrase) not in spoken]

        try:
            wait_until(lambda: not missing(), what, timeout, 0.1)
        except AssertionError:
            raise AssertionError("%s: within %d s Orca did not say %s; it said %s"
                                 % (what, timeout, missing(), self.messages()[since:])) from None
        return self.messages()[since:]


class ScreenReader(Running):
    """speech-dispatcher and Orca for one test, on the X server and in the D-Bus session of the caller,
    whose accessibility bus the caller has started (quiztest.accessibilitybus)."""

    def __init__(self, server, start_timeout=60, turn_timeout=ORCA_TURN_TIMEOUT):
        self.server = server
        self.start_timeout = start_timeout
        self.turn_timeout = turn_timeout
        self.processes = []
        self.directory = None
        self.speech = None
        self.orca_lock = None

    def environment(self, **extra):
        """What the screen reader's programs run with: the X server's, a home of their own and an English
        desktop, so that Orca's words for roles and states are the ones a test expects."""
        root = self.directory.name
        env = self.server.environment(
            HOME=os.path.join(root, "home"), XDG_CONFIG_HOME=os.path.join(root, "home", ".config"),
            XDG_DATA_HOME=os.path.join(root, "home", ".local", "share"),
            XDG_CACHE_HOME=os.path.join(root, "home", ".cache"),
            SPEECHD_ADDRESS="unix_socket:" + self._socket, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
        env.pop("QT_QPA_PLATFORM", None)
        env.update(extra)
        return env

    @property
    def _socket(self):
        return os.path.join(self.directory.name, "speechd.sock")

    def _start(self):
        self.directory = tempfile.TemporaryDirectory(prefix="quiz-screen-reader-")
        root = self.directory.name
        config = os.path.join(root, "speech-dispatcher")
        logs = os.path.join(root, "logs")
        home = os.path.join(root, "home")
        shutil.copytree(SPEECHD_CONFIG, config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nLogLevel 5\nAudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
        # Nobody listens, and speech-dispatcher's work grows with the audio it passes on: espeak-ng's
        # fastest rate at Orca's normal one says the same words in a third of the samples.
        _set_option(os.path.join(config, "modules", "espeak-ng.conf"), "EspeakNormalRate", "449")
        os.makedirs(logs)
        os.makedirs(home)
        # libao reads the user's file after the system's, whose driver would want a sound card.
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        self.speech = SpeechLog(os.path.join(logs, "speech-dispatcher.log"))

        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--log-level", "5",
                     "--log-dir", logs, "--config-dir", config,
                     "--communication-method", "unix_socket", "--socket-path", self._socket])
        self._wait(lambda: os.path.exists(self._socket), "speech-dispatcher opened no socket")

        orca = ["orca", "--replace", "--disable", "braille", "--disable", "braille-monitor",
                "--user-prefs", os.path.join(root, "orca")]
        debug_file = os.environ.get("QUIZ_ORCA_DEBUG_FILE")
        if debug_file:
            orca += ["--debug-file", debug_file]
        self._wait_for_orca_turn()
        since = self.speech.mark()
        self._spawn(orca)
        # Orca says so once it listens to the accessibility bus and has its speech.
        self.speech.wait_for(["Screen reader on"], since, self.start_timeout, "starting Orca")

    def _wait_for_orca_turn(self):
        self.orca_lock = open(ORCA_LOCK, "a+")
        try:
            wait_until(self._take_orca_turn, "the end of another run's Orca", self.turn_timeout, interval=0.5)
        except AssertionError as error:
            raise AssertionError("%s; it is held by %s" % (error, _lock_holder())) from None

    def _take_orca_turn(self):
        try:
            fcntl.flock(self.orca_lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return False
        # The holder names itself in the file, for a run that waits in vain to say whom it waited for.
        self.orca_lock.truncate(0)
        self.orca_lock.write("%d\n" % os.getpid())
        self.orca_lock.flush()
        return True

    def _spawn(self, command):
        process = subprocess.Popen(command, env=self.environment(), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=die_with_parent)
        self.processes.append(process)
        return process

    def _wait(self, condition, message):
        def met():
            for process in self.processes:
                if process.poll() is not None:
                    raise AssertionError("%s: %s ended with status %s" % (message, process.args[0], process.returncode))
            return condition()

        wait_until(met, message, self.start_timeout, 0.1)

    def _stop(self):
        for process in reversed(self.processes):
            terminate(process)
        self.processes = []
        # Only once Orca has been reaped, or the next run's launcher would wait for it as a zombie.
        if self.orca_lock is not None:
            self.orca_lock.close()
        if self.directory is not None:
            self.directory.cleanup()
