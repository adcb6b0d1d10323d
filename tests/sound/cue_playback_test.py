#!/usr/bin/env python3
"""Plays Orbalo's sound cues through a PulseAudio server of the test's own and matches what it played against the files.

usage: cue_playback_test.py ORBALO_EXECUTABLE RUNTIME_FILES_DIR [--without-module]

The server has one null sink whose monitor is recorded throughout. The real program, on its own X server, picks a
ball and moves it, tests two files in the sound dialog (one of them twice in quick succession) and, after sounds are
switched off there, picks and moves again. Every cue must be heard whole, soon after its click; a cue started while
another sounds must cut that one off; with sounds off nothing may be heard. How soon each cue sounds after its
click is printed, not judged: it depends on the machine's load.
With --without-module the program is copied without its sound module: it must play as ever and still pick a file
in the sound dialog, but sound nothing, and say so in one line on standard error and nothing else there.
Exits 77 (skipped) when PulseAudio, its tools, Xvfb or xdotool is missing, or no sound server can be started.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import wave

sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "realwindow"))
from real_window_test import SKIP, SOUND_MODULE, Session, fail, short_move, wait_for  # noqa: E402

SINK = "cues"
WHOLE_TOLERANCE = 0.010     # a whole cue may lack this much of its end
LONG_REPEATS = 4            # the record cue is played this many times over, seconds long, so that it can be cut off
CUT_MARGIN = 1.0            # a cut-off cue must lack at least this much of its end, however late the next click
RECORD_BLOCK_MS = 5         # the monitor is read in blocks this short, which time the frames
QUIET = 0.1                 # this much silence after a sound means the cue has ended
DIALOG = "^Orbalo - Sound Configuration$"

# The sound dialog's controls, in its own pixels (its layout is fixed in code).
USE_SOUNDS_BOX = (18, 16)
TEST_BUTTON = (226, 82)
OK_BUTTON = (236, 254)
WAV_LIST = (16, 128)
WAV_ROW = 18


class Wave:
    def __init__(self, path):
        with wave.open(path) as file:
            self.name = os.path.basename(path)
            self.rate, self.channels, self.width = file.getframerate(), file.getnchannels(), file.getsampwidth()
            self.data = file.readframes(file.getnframes())
        self.frame = self.channels * self.width
        self.frames = len(self.data) // self.frame
        # The first few milliseconds may go missing as a stream starts; the bytes looked for lie past them.
        self.anchor = self.rate // 100

    def seconds(self, frames):
        return frames / self.rate


class SoundServer:
    """A PulseAudio daemon with one null sink, reachable only through a socket in a fresh folder."""

    def __init__(self, sink_format):
        self.folder = tempfile.mkdtemp(prefix="orbalo-sound-")
        socket = os.path.join(self.folder, "native")
        self.env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder,
                        PULSE_RUNTIME_PATH=os.path.join(self.folder, "pulse"), PULSE_SERVER="unix:" + socket)
        self.env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.folder, "pulseaudio.log"), "w")
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
             "--log-target=stderr", "--load=module-null-sink sink_name=%s %s" % (SINK, sink_format),
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)

    def ready(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            if subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def log_text(self):
        self.log.flush()
        with open(self.log.name) as log:
            return log.read()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Recorder:
    """Records the sink's monitor; knows when each recorded frame sounded, on the clock of time.monotonic()."""

    def __init__(self, server, record_format, reference):
        self.reference = reference
        self.data = bytearray()
        self.lock = threading.Lock()
        # Each block arrives after it sounded, so the earliest arrival, less the frames up to its end, is the
        # time of frame 0 (to within the short blocks asked for).
        self.origin = None
        self.process = subprocess.Popen(
            ["parec", "--device=%s.monitor" % SINK, "--raw", "--latency-msec=%d" % RECORD_BLOCK_MS] + record_format,
            env=server.env, stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        while True:
            block = self.process.stdout.read1(65536)
            if not block:
                return
            now = time.monotonic()
            with self.lock:
                self.data += block
                origin = now - self.reference.seconds(len(self.data) // self.reference.frame)
                self.origin = origin if self.origin is None else min(self.origin, origin)

    def started(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                if len(self.data) >= self.reference.rate // 10 * self.reference.frame:
                    return True
            time.sleep(0.05)
        return False

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.thread.join()

    def heard_after(self, moment):
        """Whether anything sounded since moment."""
        with self.lock:
            return any(self.data[self.frame_at(moment) * self.reference.frame:])

    def quiet_after(self, moment):
        """Whether something sounded since moment and the recording has been silent for QUIET since."""
        with self.lock:
            tail = self.data[self.frame_at(moment) * self.reference.frame:]
        quiet = int(QUIET * self.reference.rate) * self.reference.frame
        return any(tail) and len(tail) - len(tail.rstrip(b"\0")) >= quiet

    def covers(self, moment):
        """Whether the recording has reached moment."""
        with self.lock:
            return len(self.data) // self.reference.frame > self.frame_at(moment)

    def frame_at(self, moment):
        return max(0, int((moment - self.origin) * self.reference.rate))

    def time_of(self, frame):
        return self.origin + self.reference.seconds(frame)


class Play:
    """One occurrence of a wave file in the recording: where it starts and how many of its frames follow unchanged."""

    def __init__(self, sound, start, length):
        self.sound, self.start, self.length = sound, start, length

    @property
    def end(self):
        return self.start + self.length


def find_play(recording, sound, after):
    """The first play of sound starting at or after frame `after`, or None."""
    needle = sound.data[sound.anchor * sound.frame:(sound.anchor + sound.rate // 200) * sound.frame]
    at = max(0, after + sound.anchor) * sound.frame
    while True:
        at = recording.find(needle, at)
        if at < 0:
            return None
        if at % sound.frame == 0:
            break
        at += 1
    start = at // sound.frame - sound.anchor
    base, size = start * sound.frame, sound.frame
    length = sound.anchor
    limit = min(sound.frames, len(recording) // size - start)
    while length < limit and recording[base + length * size:base + (length + 1) * size] == \
            sound.data[length * size:(length + 1) * size]:
        length += 1
    return Play(sound, start, length)


class Cue:
    """A click expected to sound a file: whole, or cut off by the next cue."""

    def __init__(self, label, sound, clicked, whole=True):
        self.label, self.sound, self.clicked, self.whole = label, sound, clicked, whole
        self.play = None


def click_at(session, x, y):
    """Clicks the screen point; returns the moment of the click."""
    session.xdotool("mousemove", str(x), str(y))
    moment = time.monotonic()
    session.xdotool("click", "1")
    return moment


def pick_and_move(session, settle):
    """Picks a ball, lets settle(moment of the pick) wait, and moves it next door; returns the two clicks' moments."""
    source, target = short_move(session.board())
    picked = click_at(session, *session.centre(*source))
    settle(picked)
    moved = click_at(session, *session.centre(*target))
    wait_for("the ball to leave %s" % (source,), lambda: not session.board()[source])
    return picked, moved


class SoundDialog:
    def __init__(self, session):
        self.session = session
        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "alt+t")
        # The Tools menu is a window of the program's own beside the main window.
        wait_for("the Tools menu", lambda: set(session.visible_windows()) - {session.window})
        session.xdotool("key", "Down", "Return")
        self.left, self.top, _, _ = session.geometry(session.find_window(DIALOG))

    def click(self, point):
        return click_at(self.session, self.left + point[0], self.top + point[1])

    def choose(self, row):
        self.click((WAV_LIST[0] + 40, WAV_LIST[1] + 3 + row * WAV_ROW + WAV_ROW // 2))

    def close(self):
        self.click(OK_BUTTON)
        self.session.gone(DIALOG)


def play_the_cues(session, sounds, recorder):
    """Drives the program; returns the cues it should have sounded and the moment from which all is silent."""

    def ended(moment):
        # A cue cut short by the next click would not be heard whole; a cue that never sounds is reported by the
        # check, so running out of time here is no failure of its own.
        deadline = time.monotonic() + 5
        while not recorder.quiet_after(moment) and time.monotonic() < deadline:
            time.sleep(0.02)

    def recorded(moment):
        wait_for("the recording to reach the click", lambda: recorder.covers(moment + QUIET))

    session.xdotool("key", "ctrl+n")
    session.balls(4)
    picked, moved = pick_and_move(session, ended)
    cues = [Cue("pick", sounds["source.wav"], picked), Cue("move", sounds["dest.wav"], moved)]
    ended(moved)

    dialog = SoundDialog(session)
    rows = sorted((name for name in os.listdir(session.work) if name.lower().endswith(".wav")), key=str.lower)
    dialog.choose(rows.index("line.wav"))
    cues.append(Cue("Test, line", sounds["line.wav"], dialog.click(TEST_BUTTON)))
    ended(cues[-1].clicked)
    dialog.choose(rows.index("record.wav"))
    cues.append(Cue("Test, record, cut off", sounds["record.wav"], dialog.click(TEST_BUTTON), whole=False))
    # Pressed again while the first is sounding, a little way in, so that it must be cut off: the cue lasts
    # seconds, so a click that comes late on a loaded machine still falls inside it.
    sounding = cues[-1].clicked
    wait_for("the first record cue to sound", lambda: recorder.heard_after(sounding))
    recorded(sounding + 0.2)
    cues.append(Cue("Test, record again", sounds["record.wav"], dialog.click(TEST_BUTTON)))
    ended(cues[-1].clicked)

    silent_from = dialog.click(USE_SOUNDS_BOX)
    dialog.close()
    _, last = pick_and_move(session, recorded)
    recorded(last + 0.5)
    session.exit_through_menu()
    with open(session.file("orbalo.ini"), encoding="latin-1") as settings:
        if "Use=0" not in settings.read():
            fail("unticking Use Sounds in the sound dialog did not switch the sounds off")
    return cues, silent_from


def write_long_cue(folder, sound):
    """The cue's file in the folder the sound dialog lists replaced by the cue over and over, seconds long."""
    path = os.path.join(folder, sound.name)
    with wave.open(path, "wb") as file:
        file.setnchannels(sound.channels)
        file.setsampwidth(sound.width)
        file.setframerate(sound.rate)
        file.writeframes(sound.data * LONG_REPEATS)
    return Wave(path)


def check(cues, silent_from, recorder):
    recording = bytes(recorder.data)
    reference = recorder.reference
    problems = []
    print("%-24s %-11s %8s %8s %8s" % ("cue", "file", "file ms", "heard ms", "delay ms"))
    for cue in cues:
        # Frame times are known to within a few milliseconds: the search starts a little before the click.
        cue.play = find_play(recording, cue.sound, recorder.frame_at(cue.clicked) - reference.rate // 100)
        if cue.play is None:
            problems.append("%s: %s was not heard" % (cue.label, cue.sound.name))
            continue
        cue.latency = recorder.time_of(cue.play.start) - cue.clicked
        print("%-24s %-11s %8.0f %8.0f %8.0f" % (cue.label, cue.sound.name, 1000 * cue.sound.seconds(cue.sound.frames),
                                                 1000 * cue.sound.seconds(cue.play.length), 1000 * cue.latency))

    # The few silent frames a file starts with hide whether it overlapped the one before by that much.
    slack = int(reference.rate * WHOLE_TOLERANCE)
    for cue, following in zip(cues, cues[1:] + [None]):
        if not cue.play:
            continue
        name = cue.sound.name
        missing = cue.sound.seconds(cue.sound.frames - cue.play.length)
        if cue.whole and missing > WHOLE_TOLERANCE:
            problems.append("%s: %s lost its last %.0f ms" % (cue.label, name, 1000 * missing))
        if cue.latency < -WHOLE_TOLERANCE:
            problems.append("%s: %s started %.0f ms before the click" % (cue.label, name, -1000 * cue.latency))
        if not cue.whole and following and following.play:
            if missing < CUT_MARGIN:
                problems.append("%s: %s was not cut off by the next cue" % (cue.label, name))
            elif not (recorder.frame_at(following.clicked) - slack <= cue.play.end
                      <= following.play.start + slack):
                problems.append("%s: %s did not stop when the next cue came" % (cue.label, name))

    quiet = recorder.frame_at(silent_from) * reference.frame
    heard = len(recording) - len(recording[quiet:].lstrip(b"\0"))
    if heard < len(recording):
        problems.append("sound %.0f ms after sounds were switched off" %
                        (1000 * (recorder.time_of(heard // reference.frame) - silent_from)))
    for problem in problems:
        print("FAIL:", problem)
    return not problems


def play_without_module(session, recorder, standard_error):
    """Plays, tests a file and picks it in the sound dialog with the module missing; fails on any sound, on an
    exit other than through the menu, or on standard error other than the one line."""
    started = time.monotonic()
    session.xdotool("key", "ctrl+n")
    session.balls(4)
    pick_and_move(session, lambda moment: None)
    dialog = SoundDialog(session)
    rows = sorted((name for name in os.listdir(session.work) if name.lower().endswith(".wav")), key=str.lower)
    # The first cue of the list, the pick, is the one a chosen file is kept for.
    dialog.choose(rows.index("record.wav"))
    dialog.click(TEST_BUTTON)
    dialog.close()
    _, last = pick_and_move(session, lambda moment: None)
    wait_for("the recording to reach the last click", lambda: recorder.covers(last + 0.5))
    session.exit_through_menu()

    if recorder.heard_after(started):
        fail("sound was heard without the sound module")
    with open(session.file("orbalo.ini"), encoding="latin-1") as settings:
        if "Source=record.wav" not in settings.read().splitlines():
            fail("the file picked in the sound dialog was not kept for the pick")
    standard_error.seek(0)
    lines = standard_error.read().decode(errors="replace").splitlines()
    print("standard error:\n" + "\n".join(lines))
    if len(lines) != 1 or not lines[0].startswith("Orbalo: playing no sounds: ") or SOUND_MODULE not in lines[0]:
        fail("standard error should hold one line on the missing %s" % SOUND_MODULE)


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["--without-module"]):
        print(__doc__)
        return 2
    executable, runtime_dir = sys.argv[1:3]
    with_module = len(sys.argv) == 3
    for tool in ("pulseaudio", "parec", "pactl", "Xvfb", "xdotool", "xwd"):
        if not shutil.which(tool):
            print("%s missing: skipped" % tool)
            return SKIP
    sounds = {name: Wave(os.path.join(runtime_dir, name))
              for name in ("source.wav", "dest.wav", "line.wav", "record.wav")}
    reference = sounds["source.wav"]
    if any((s.rate, s.channels, s.width) != (reference.rate, reference.channels, reference.width)
           for s in sounds.values()) or reference.width != 2:
        fail("the cue files differ in format or are not 16-bit; the sink could not pass them through unchanged")
    # The sink takes the files' own format, so that it passes their samples through unchanged.
    record_format = ["--format=s16le", "--rate=%d" % reference.rate, "--channels=%d" % reference.channels]
    server = SoundServer("format=s16le rate=%d channels=%d" % (reference.rate, reference.channels))
    try:
        if not server.ready():
            print("no PulseAudio server could be started: skipped\n" + server.log_text())
            return SKIP
        recorder = Recorder(server, record_format, reference)
        if not recorder.started():
            fail("the sink's monitor recorded nothing")
        os.environ["PULSE_SERVER"] = server.env["PULSE_SERVER"]
        if not with_module:
            # A runtime folder of its own, so that Qt has nothing to say about a missing one.
            os.environ["XDG_RUNTIME_DIR"] = server.folder
            with tempfile.TemporaryFile() as standard_error:
                session = Session(executable, runtime_dir, sound_module=False, stderr=standard_error)
                try:
                    play_without_module(session, recorder, standard_error)
                finally:
                    session.close()
            recorder.stop()
            shutil.rmtree(session.work)
            return 0
        session = Session(executable, runtime_dir)
        sounds["record.wav"] = write_long_cue(session.work, sounds["record.wav"])
        try:
            cues, silent_from = play_the_cues(session, sounds, recorder)
        finally:
            session.close()
        recorder.stop()
        shutil.rmtree(session.work)
        return 0 if check(cues, silent_from, recorder) else 1
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
