#!/usr/bin/env python3
"""Installs Orbalo as a package would (prefix /usr under DESTDIR), as an administrator would (/usr/local) and as
a player would (~/.local), checks the installed files and plays the program installed in /usr under Xvfb in a
fresh home folder with no XDG_* variable set.

usage: install_test.py CMAKE BUILD_DIR RUNTIME_FILES_DIR APP_ID OUTPUT_DIR BINDIR DATADIR GAME_DATADIR MANDIR DOCDIR
                       SOUND_MODULE
The last six are the configured layout below the prefix: the programs' folder, the folder of the desktop files,
the game's data folder, the manual pages' folder, the documentation's folder and the sound module (bin share
share/orbalo share/man share/doc/orbalo lib/orbalo/orbalo-audio.so, or with Debian's layout games share
share/games/orbalo share/man share/doc/orbalo lib/<multiarch>/orbalo/orbalo-audio.so).
Checks that under each prefix exactly the programs, the sound module, the game's data, the desktop entry, the
metainfo, the icons, the manual pages and the copyright are installed, and that orbalo-verify finds the installed
maker.ini; that orbalo-verify copied into a folder with maker.ini, as a portable copy, takes the one beside it;
that the program links no Qt Multimedia library while every library the module needs is found; that
desktop-file-validate and appstreamcli accept the entry and the metainfo; that the program loads its installed
sound module once its window is up, that a move can be played and the program left through its menu; that the
settings land in ~/.config/orbalo/, the high scores in ~/.local/share/orbalo/ and the game left in progress in
~/.local/state/orbalo/; and that nothing under the prefix changed. Exits 77 (skipped) when Xvfb, xdotool, xwd,
xwininfo or a validator is missing.
"""
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "realwindow"))
import real_window_test as real_window

SKIP = 77
TOOLS = ("Xvfb", "xdotool", "xwd", "xwininfo", "desktop-file-validate", "appstreamcli")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Where an installed copy keeps the player's files, below the home folder when no XDG_* variable says otherwise.
PLAYER_FILES = {"orbalo.ini": ".config/orbalo", "orbalo.dat": ".local/share/orbalo",
                "orbalo.sav": ".local/state/orbalo"}

fail = real_window.fail
# Misplaced files and other faults of where files go; gathered so that one run reports all of them.
problems = []


class Layout:
    """The configured folders below the install prefix, and the sound module's place, each relative to it."""

    def __init__(self, bindir, datadir, game_datadir, mandir, docdir, sound_module):
        self.bindir, self.datadir, self.game_datadir = bindir, datadir, game_datadir
        self.mandir, self.docdir, self.sound_module = mandir, docdir, sound_module

    def program(self, prefix, name):
        return os.path.join(prefix, self.bindir, name)


def expected_files(layout, app_id, runtime_dir):
    data = {name for name in os.listdir(runtime_dir) if name.endswith(".wav") or name == "maker.ini"}
    return ({layout.bindir + "/orbalo", layout.bindir + "/orbalo-verify", layout.sound_module,
             layout.datadir + "/applications/%s.desktop" % app_id,
             layout.datadir + "/metainfo/%s.metainfo.xml" % app_id,
             layout.datadir + "/icons/hicolor/scalable/apps/%s.svg" % app_id,
             layout.mandir + "/man6/orbalo.6.gz", layout.mandir + "/man1/orbalo-verify.1.gz",
             layout.docdir + "/copyright"}
            | {layout.datadir + "/icons/hicolor/%dx%d/apps/%s.png" % (size, size, app_id) for size in ICON_SIZES}
            | {layout.game_datadir + "/" + name for name in data})


def installed_files(prefix):
    return {os.path.relpath(os.path.join(folder, name), prefix)
            for folder, _, names in os.walk(prefix) for name in names}


def snapshot(prefix):
    """Every file and folder under prefix with its size, modification time and mode."""
    entries = {}
    for folder, folders, names in os.walk(prefix):
        for name in folders + names:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            entries[os.path.relpath(path, prefix)] = (info.st_size, info.st_mtime_ns, info.st_mode)
    return entries


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        fail("%s is not a PNG picture" % path)
    return struct.unpack(">II", header[16:24])


def check_layout(prefix, layout, app_id, runtime_dir):
    """Only what a player needs is installed: no test, benchmark or generator; the data as the build has it."""
    expected, found = expected_files(layout, app_id, runtime_dir), installed_files(prefix)
    if found != expected:
        fail("installed files in %s differ; missing: %s; not expected: %s"
             % (prefix, sorted(expected - found) or "none", sorted(found - expected) or "none"))
    for name in os.listdir(os.path.join(prefix, layout.game_datadir)):
        with open(os.path.join(prefix, layout.game_datadir, name), "rb") as installed, \
                open(os.path.join(runtime_dir, name), "rb") as built:
            if installed.read() != built.read():
                fail("the installed %s differs from the one beside the built program" % name)
    for size in ICON_SIZES:
        path = os.path.join(prefix, layout.datadir, "icons/hicolor/%dx%d/apps/%s.png" % (size, size, app_id))
        if png_size(path) != (size, size):
            fail("%s is %d x %d" % ((path,) + png_size(path)))
    for program in ("orbalo", "orbalo-verify"):
        if not os.access(layout.program(prefix, program), os.X_OK):
            fail("%s is not executable" % layout.program(prefix, program))


def check_libraries(prefix, layout):
    """The program starts without the audio libraries, which only the module needs, and the module finds them."""
    program = subprocess.run(["ldd", layout.program(prefix, "orbalo")], capture_output=True, text=True)
    print("$ ldd %s\n%s" % (layout.program(prefix, "orbalo"), program.stdout))
    if program.returncode != 0 or "Multimedia" in program.stdout:
        fail("the installed program links Qt Multimedia, or ldd failed on it")
    module = subprocess.run(["ldd", os.path.join(prefix, layout.sound_module)], capture_output=True, text=True)
    if module.returncode != 0 or "not found" in module.stdout or "Multimedia" not in module.stdout:
        fail("the installed sound module misses a library or does not play through Qt Multimedia:\n"
             + module.stdout + module.stderr)


def module_loaded(process, path):
    """Whether the running process has the file at path loaded."""
    with open("/proc/%d/maps" % process.pid) as maps:
        return any(line.rstrip("\n").endswith(" " + path) for line in maps)


def check_entries(prefix, layout, app_id):
    """The desktop entry and the metainfo name the installed program, icon and entry."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, layout.datadir, "applications/%s.desktop" % app_id), encoding="utf-8")
    desktop = entry["Desktop Entry"]
    if not os.path.isfile(layout.program(prefix, desktop["Exec"].split()[0])):
        fail("the desktop entry starts %r, which is not installed" % desktop["Exec"])
    if desktop["Icon"] != app_id:
        fail("the desktop entry shows the icon %r" % desktop["Icon"])
    if "Game" not in desktop["Categories"].split(";"):
        fail("the desktop entry is not in the Game category: %r" % desktop["Categories"])

    component = ElementTree.parse(os.path.join(prefix, layout.datadir, "metainfo/%s.metainfo.xml" % app_id)).getroot()
    if component.findtext("id") != app_id:
        fail("the metainfo is about %r" % component.findtext("id"))
    if component.findtext("launchable[@type='desktop-id']") != app_id + ".desktop":
        fail("the metainfo launches %r" % component.findtext("launchable"))
    for binary in component.iterfind("provides/binary"):
        if not os.path.isfile(layout.program(prefix, binary.text)):
            fail("the metainfo provides %s, which is not installed" % binary.text)


def validate(prefix, layout, app_id):
    for command in (["desktop-file-validate", os.path.join(prefix, layout.datadir, "applications/%s.desktop" % app_id)],
                    ["appstreamcli", "validate", "--no-net",
                     os.path.join(prefix, layout.datadir, "metainfo/%s.metainfo.xml" % app_id)]):
        result = subprocess.run(command, capture_output=True, text=True)
        print("$ %s\n%s%s" % (" ".join(command), result.stdout, result.stderr))
        if result.returncode != 0:
            fail("%s rejected the file (exit status %d)" % (command[0], result.returncode))


def check_verifier(program, finds_key, where):
    """Without --config, orbalo-verify takes the key from the game's maker.ini: when it finds one, an empty mail
    is rejected for its missing score block (1); when it finds none, it is refused for the missing key (2)."""
    result = subprocess.run([program], input="", capture_output=True, text=True)
    if result.returncode != (1 if finds_key else 2):
        problems.append("orbalo-verify %s exited %d: %s" % (where, result.returncode, result.stderr.strip()))


def install(cmake, build_dir, prefix, destdir=None):
    environment = dict(os.environ, DESTDIR=destdir) if destdir else {key: value for key, value in os.environ.items()
                                                                    if key != "DESTDIR"}
    result = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix], env=environment,
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail("cmake --install --prefix %s failed:\n%s%s" % (prefix, result.stdout, result.stderr))
    return destdir + prefix if destdir else prefix


def check_other_installs(cmake, build_dir, layout, app_id, runtime_dir, work):
    """The same build installed by an administrator into /usr/local and by a player into ~/.local finds its
    data; so does orbalo-verify copied into a folder beside maker.ini, as a portable copy, while a copy with no
    maker.ini beside it and no data folder finds no key."""
    for prefix in (install(cmake, build_dir, "/usr/local", os.path.join(work, "local-root")),
                   install(cmake, build_dir, os.path.join(work, "player", ".local"))):
        check_layout(prefix, layout, app_id, runtime_dir)
        check_verifier(layout.program(prefix, "orbalo-verify"), True, "installed in " + prefix)
    portable, alone = os.path.join(work, "portable"), os.path.join(work, "alone")
    for folder in (portable, alone):
        os.makedirs(folder)
        shutil.copy2(os.path.join(runtime_dir, "orbalo-verify"), folder)
    shutil.copy2(os.path.join(runtime_dir, "maker.ini"), portable)
    check_verifier(os.path.join(portable, "orbalo-verify"), True, "beside maker.ini")
    check_verifier(os.path.join(alone, "orbalo-verify"), False, "with no maker.ini anywhere")


class InstalledSession(real_window.Session):
    """The installed program started as the desktop starts it, in a fresh home folder with no XDG_* variable."""

    def __init__(self, prefix, layout, home):
        self.prefix, self.work = prefix, home
        self.server, display = real_window.start_xvfb()
        environment = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        self.env = dict(environment, HOME=home, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.game = subprocess.Popen([layout.program(prefix, "orbalo")], env=self.env, cwd=home)
        try:
            self.window = self.find_window("^Vantrel - Orbalo$")
            self.xdotool("windowfocus", "--sync", self.window)
            self.left, self.top, self.width, self.height = self.geometry(self.window)
            board = real_window.PITCH * real_window.GRID + 3
            self.board_top = self.top + self.height - real_window.STATUS_HEIGHT - board
        except BaseException:
            self.close()
            raise

    def file(self, name):
        """Where an installed copy keeps the file; one written elsewhere is noted and checked where it is."""
        path = os.path.join(self.work, PLAYER_FILES[name], name)
        if os.path.exists(path):
            return path
        elsewhere = [os.path.join(folder, name) for top in (self.work, self.prefix)
                     for folder, _, names in os.walk(top) if name in names]
        if not elsewhere:
            fail("the program wrote no %s" % name)
        problems.append("%s is not in $HOME/%s but in %s" % (name, PLAYER_FILES[name], ", ".join(elsewhere)))
        return elsewhere[0]


def check_prefix_unchanged(before, after):
    changed = sorted(name for name in before.keys() & after.keys() if before[name] != after[name])
    added, removed = sorted(after.keys() - before.keys()), sorted(before.keys() - after.keys())
    if changed or added or removed:
        problems.append("the program changed the install prefix; added: %s; removed: %s; changed: %s"
                        % (added or "none", removed or "none", changed or "none"))


def main():
    if len(sys.argv) != 12:
        print(__doc__)
        return 2
    cmake, build_dir, runtime_dir, app_id, output_dir = sys.argv[1:6]
    layout = Layout(*sys.argv[6:])
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("%s missing: skipped" % ", ".join(missing))
        return SKIP
    os.makedirs(output_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="orbalo-install-")
    destdir, home = os.path.join(work, "root"), os.path.join(work, "home")
    os.makedirs(home)
    prefix = install(cmake, build_dir, "/usr", destdir)

    check_layout(prefix, layout, app_id, runtime_dir)
    check_libraries(prefix, layout)
    check_entries(prefix, layout, app_id)
    validate(prefix, layout, app_id)
    check_verifier(layout.program(prefix, "orbalo-verify"), True, "installed in /usr")
    check_other_installs(cmake, build_dir, layout, app_id, runtime_dir, work)
    before = snapshot(prefix)
    session = InstalledSession(prefix, layout, home)
    try:
        module = os.path.realpath(os.path.join(prefix, layout.sound_module))
        real_window.wait_for("the program to load %s" % layout.sound_module,
                             lambda: module_loaded(session.game, module))
        real_window.play_a_move(session, output_dir)
    finally:
        session.close()
    # The move's game was in progress at the exit.
    session.file("orbalo.sav")
    check_prefix_unchanged(before, snapshot(prefix))

    if problems:
        fail("the installed copy misses or misplaces files (left in %s):\n  %s"
             % (work, "\n  ".join(problems)))
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
