#!/usr/bin/env python3
"""Plays Orbalo through what a screen reader reads of it: AT-SPI, read with pyatspi, on an X server, a D-Bus
session and an accessibility bus of the test's own.

usage: accessibility_test.py ORBALO_EXECUTABLE RUNTIME_FILES_DIR

The menu bar and its items; New Game, and the board as a table of 81 cells whose names agree with the picture
of the board; the focus following the arrows; Space renaming the picked ball's cell; a game in easy mode played
with the keyboard from the names alone until a run is scored, the score's value and the events of that move
printed; the preview's colours, the balls they bring, and "hidden"; the configuration dialog's controls by name;
and at the end every name and value checked against the game the program saves at exit.
Exits 77 (skipped) when Xvfb, xdotool, xwd, dbus-daemon, at-spi-bus-launcher or pyatspi is missing.
"""
import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
from collections import Counter

import real_window_test as real
from real_window_test import GRID, fail, next_move

SKIP = 77
PR_SET_CHILD_SUBREAPER = 36
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SETTINGS = "[General]\nMode=1\n[Sounds]\nUse=0\n"

# The names of the ball pictures in picture order, as the program speaks them in English.
COLOURS = ["white", "yellow", "orange", "red", "brown", "yellow-green", "green", "dark green", "cyan", "sky blue",
           "steel blue", "blue", "magenta", "purple", "gray", "black"]
CELL_NAME = re.compile(r"^Row (\d+), column (\d+): (.*)$")


def cell_content(name):
    """The cell and what it holds, from its name: ((row, column), ball name or None, picked)."""
    match = CELL_NAME.match(name or "")
    if not match:
        fail("a board cell is named %r" % name)
    content = match.group(3)
    picked = content.endswith(", picked")
    ball = content[:-len(", picked")] if picked else content
    return (int(match.group(1)) - 1, int(match.group(2)) - 1), None if ball == "empty" else ball, picked


class AccessibilityBus:
    """A D-Bus session with the accessibility bus in it, both of the test's own."""

    def __init__(self):
        # The registry daemon outlives the bus that started it; as the subreaper this process collects it.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
        self.runtime = tempfile.mkdtemp(prefix="orbalo-a11y-")
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("DISPLAY", None)
        # Each in a process group of its own, so that what they start ends with them.
        self.session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        env=self.env, start_new_session=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.session.stdout.readline().strip()
        self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)
        real.wait_for("the accessibility bus", lambda: "true" in self.dbus_send(
            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
            "string:org.a11y.Bus"))
        self.address = self.dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").strip()
        if not self.address:
            fail("the accessibility bus has no address")

    def dbus_send(self, *args):
        return subprocess.run(["dbus-send", "--session", "--print-reply=literal"] + list(args), env=self.env,
                              capture_output=True, text=True).stdout

    def close(self):
        for process in (self.launcher, self.session):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            process.wait()
        real.wait_for("the accessibility bus's daemons to end", no_children_left)
        shutil.rmtree(self.runtime, ignore_errors=True)


def no_children_left():
    """Collects the children that have ended; true when none is left."""
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        return True
    return False


class Reader:
    """What a screen reader reads of the program, and the events it is told, in order."""

    def __init__(self, pyatspi):
        from gi.repository import GLib
        self.pyatspi, self.context = pyatspi, GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.keep, "focus:", "object:property-change:accessible-name",
            "object:property-change:accessible-value", "object:property-change:accessible-description")

    def keep(self, event):
        source = event.source
        if event.type == "focus:":
            self.events.append(("focus", source.name))
        elif event.type.endswith("accessible-name"):
            self.events.append(("name", source.name))
        elif event.type.endswith("accessible-value"):
            self.events.append(("value", "%s = %g" % (source.name, source.queryValue().currentValue)))
        else:
            self.events.append(("description", "%s = %s" % (source.name, source.description)))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, what, condition):
        def pumped():
            self.pump()
            return condition()
        return real.wait_for(what, pumped)

    def told(self, since=0):
        return ["%s: %s" % event for event in self.events[since:]]

    def application(self, name):
        desktop = self.pyatspi.Registry.getDesktop(0)
        return next((app for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                     if app is not None and app.name == name), None)


def children(element):
    return [element.getChildAtIndex(i) for i in range(element.childCount)]


def find(element, role, name=None):
    """The first element below element, depth first, of the role (and the name, when given)."""
    for child in children(element):
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


class Board:
    """The board table as the screen reader reads it."""

    def __init__(self, table):
        self.table = table
        if table.queryTable().nRows != GRID or table.queryTable().nColumns != GRID or table.childCount != GRID * GRID:
            fail("the board is not a table of %d x %d cells" % (GRID, GRID))

    def cell(self, cell):
        return self.table.queryTable().getAccessibleAt(*cell)

    def names(self):
        return {(r, c): self.cell((r, c)).name for r in range(GRID) for c in range(GRID)}

    def contents(self):
        """Each cell's ball name, or None when it is empty."""
        contents = {}
        for cell, name in self.names().items():
            place, ball, _ = cell_content(name)
            if place != cell:
                fail("the cell at %s is named %r" % (cell, name))
            contents[cell] = ball
        return contents


def check_menu_bar(frame):
    bar = find(frame, "menu bar")
    if bar is None:
        fail("no menu bar")
    menus = [menu.name for menu in children(bar)]
    if menus != ["File", "Tools", "Help"]:
        fail("the menu bar holds %s" % menus)
    file_items = [item.name for item in children(children(children(bar)[0])[0]) if item.getRoleName() == "menu item"]
    if file_items != ["New Game...", "Continue Last Game", "Show High Scores...", "Send High Scores...", "Exit"]:
        fail("the File menu holds %s" % file_items)
    return bar


def check_against_picture(board, pictured):
    """Empty cells are empty in the picture, and one picture colour goes with one ball name."""
    names = board.contents()
    pairs = {(names[cell], pictured[cell]) for cell in names}
    if any((name is None) != (colour is None) for name, colour in pairs):
        fail("names and picture disagree on which cells hold balls: %s" % sorted(pairs, key=str))
    balls = {pair for pair in pairs if pair[0] is not None}
    if len({name for name, _ in balls}) != len(balls) or len({colour for _, colour in balls}) != len(balls):
        fail("ball names and the colours of the picture do not pair up: %s" % sorted(balls))


def steer_and_wait(session, reader, board, cursor, cell):
    """Arrows from cursor to cell; waits until the screen reader is told that cell has the focus."""
    since = len(reader.events)
    session.steer(cursor, cell)
    if cursor != cell:
        expected = "focus: Row %d, column %d: " % (cell[0] + 1, cell[1] + 1)
        reader.wait_for("the focus on %s" % (cell,),
                        lambda: any(line.startswith(expected) for line in reader.told(since)))
    if not board.cell(cell).getState().contains(reader.pyatspi.STATE_FOCUSED):
        fail("the cell %s with the cursor is not focused" % (cell,))
    return cell


def check_focus_follows_arrows(session, reader, board):
    since = len(reader.events)
    session.xdotool("key", "--delay", "20", "Right", "Right", "Down")
    expected = ["focus: Row 1, column 2: ", "focus: Row 1, column 3: ", "focus: Row 2, column 3: "]
    told = lambda: [line for line in reader.told(since) if line.startswith("focus:")]
    reader.wait_for("the focus on three cells in turn", lambda: len(told()) >= 3)
    if len(told()) != 3 or any(not line.startswith(prefix) for line, prefix in zip(told(), expected)):
        fail("the focus went %s" % told())
    return (1, 2)


def key_move(session, reader, board, cursor, source, target):
    """Space on source, Enter on target; returns the cursor and the lines told from the Space on."""
    cursor = steer_and_wait(session, reader, board, cursor, source)
    since = move_since = len(reader.events)
    session.xdotool("key", "space")
    reader.wait_for("the ball at %s named picked" % (source,), lambda: cell_content(board.cell(source).name)[2])
    picked = "name: " + board.cell(source).name
    reader.wait_for("the picked ball's new name told", lambda: picked in reader.told(since))
    cursor = steer_and_wait(session, reader, board, cursor, target)
    before = board.names()
    since = len(reader.events)
    session.xdotool("key", "Return")
    reader.wait_for("the ball gone from %s" % (source,), lambda: cell_content(board.cell(source).name)[1] is None)
    after = board.names()
    changed = {after[cell] for cell in after if after[cell] != before[cell]}
    reader.wait_for("a name change told for every changed cell",
                    lambda: changed <= {line[len("name: "):] for line in reader.told(since)})
    return cursor, reader.told(move_since)


def preview_colours(preview):
    return preview.description.split(", ")


def play_to_a_run(session, reader, board, score, preview, cursor):
    """Moves until one completes a run; every move that does not brings the balls the preview showed."""
    for _ in range(100):
        contents = board.contents()
        coming = preview_colours(preview)
        source, target = next_move(contents)
        cursor, told = key_move(session, reader, board, cursor, source, target)
        if score.queryValue().currentValue > 0:
            return cursor, told
        after = board.contents()
        arrived = Counter(after[cell].replace(" ball", "") for cell in after
                          if after[cell] and not contents[cell] and cell != target)
        # A dropped ball that completes a run is taken away at once; otherwise all three are there.
        if sum(arrived.values()) == 3 and arrived != Counter(coming):
            fail("the preview showed %s, the new balls are %s" % (coming, dict(arrived)))
    fail("no run was completed in 100 moves")


def check_preview_hidden(session, reader, frame, preview):
    shown = preview.description
    item = find(frame, "menu item", "Show next balls")
    for expected in ("hidden", shown):
        item.queryAction().doAction(0)
        reader.wait_for("the preview's value %r" % expected, lambda: preview.description == expected)
        if ("description", "Next balls = %s" % expected) not in reader.events:
            fail("no change of the preview was told for %r" % expected)


def check_configuration_dialog(session, reader, app):
    session.choose("t", "c")
    dialog = reader.wait_for("the configuration dialog", lambda: find(app, "dialog", "Configure Orbalo"))
    expected = [("slider", "Number of colors:"), ("slider", "Grid size:"), ("radio button", "Easy mode"),
                ("radio button", "Normal mode"), ("push button", "Reset color order"), ("push button", "Help"),
                ("push button", "Ok"), ("push button", "Cancel")]
    for role, name in expected:
        if find(dialog, role, name) is None:
            fail("the configuration dialog has no %s named %r" % (role, name))
    values = [find(dialog, "slider", name).queryValue().currentValue for name in ("Number of colors:", "Grid size:")]
    if values != [7, 9]:
        fail("the track bars tell %s" % values)
    strip = find(dialog, "list", "Order colors: (click on balls to send them to the last position)")
    names = [item.name for item in children(strip)] if strip else []
    expected_names = (["Color %d: %s ball" % (i + 1, COLOURS[i]) for i in range(7)]
                      + ["Not in play: %s ball" % colour for colour in COLOURS[7:]])
    if names != expected_names:
        fail("the colour strip reads %s" % names)
    session.xdotool("key", "Escape")
    reader.wait_for("the configuration dialog to close", lambda: find(app, "dialog", "Configure Orbalo") is None)


def check_against_saved_game(path, names, preview, score):
    """Every name and value as the saved game's board, colour order, next colours and score make them."""
    with open(path, "rb") as saved:
        data = saved.read()
    numbers = struct.unpack("<280i", data[12:12 + 280 * 4])
    order, board, coming, points = numbers[3:19], numbers[19:275], numbers[275:278], numbers[279]
    for (r, c), name in names.items():
        colour = board[r * 16 + c]
        expected = "Row %d, column %d: %s" % (r + 1, c + 1, "%s ball" % COLOURS[order[colour - 1]] if colour else
                                             "empty")
        if name != expected:
            fail("the cell at %s is named %r; the saved game makes it %r" % ((r, c), name, expected))
    if preview != ", ".join(COLOURS[order[colour - 1]] for colour in coming):
        fail("the preview's value is %r; the saved game's next colours are %s" % (preview, coming))
    if score != points:
        fail("the score's value is %g; the saved game's score is %d" % (score, points))


def play(session, reader):
    app = reader.wait_for("Orbalo on the accessibility bus", lambda: reader.application("Orbalo"))
    frame = reader.wait_for("the main window", lambda: find(app, "frame", "Vantrel - Orbalo")
                            if app.childCount else None)
    check_menu_bar(frame)

    session.xdotool("key", "ctrl+n")
    board = Board(reader.wait_for("the board", lambda: find(frame, "table", "Board")))
    reader.wait_for("four balls named on the board", lambda: sum(1 for b in board.contents().values() if b) == 4)
    check_against_picture(board, session.balls(4))
    score = find(frame, "label", "Score")
    preview = find(frame, "image", "Next balls")
    if score is None or preview is None:
        fail("no score display or preview")
    if len(preview_colours(preview)) != 3 or not set(preview_colours(preview)) <= set(COLOURS):
        fail("the preview's value is %r" % preview.description)

    cursor = check_focus_follows_arrows(session, reader, board)
    cursor, told = play_to_a_run(session, reader, board, score, preview, cursor)
    print("The move that completed a run, as the screen reader was told it:\n  " + "\n  ".join(told))
    if not any(line.startswith("value: Score = ") for line in told):
        fail("the score's change was not told")

    check_preview_hidden(session, reader, frame, preview)
    check_configuration_dialog(session, reader, app)

    names = board.names()
    value, points = preview.description, score.queryValue().currentValue
    session.exit_through_menu()
    check_against_saved_game(session.file("orbalo.sav"), names, value, points)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    executable, runtime_dir = sys.argv[1:]
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd", "dbus-daemon", "dbus-send") if not shutil.which(tool)]
    if missing or not os.access(BUS_LAUNCHER, os.X_OK):
        print("missing %s: skipped" % (missing or BUS_LAUNCHER))
        return SKIP
    # The copy keeps its files beside itself only with the maker's file there.
    if not os.path.exists(os.path.join(runtime_dir, "maker.ini")):
        fail("no maker.ini in %s: build the shipped files first" % runtime_dir)
    bus = AccessibilityBus()
    session = None
    try:
        # libatspi finds the bus here; it must be set before pyatspi first connects.
        os.environ["AT_SPI_BUS_ADDRESS"] = bus.address
        try:
            import pyatspi
        except ImportError:
            print("pyatspi missing: skipped")
            return SKIP
        reader = Reader(pyatspi)
        # Qt 6.4 never turns accessibility on for a bus it is given in AT_SPI_BUS_ADDRESS; it finds this one
        # through the session bus.
        session = real.Session(executable, runtime_dir, SETTINGS, {
            "DBUS_SESSION_BUS_ADDRESS": bus.env["DBUS_SESSION_BUS_ADDRESS"], "XDG_RUNTIME_DIR": bus.runtime,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "AT_SPI_BUS_ADDRESS": None, "HOME": bus.runtime})
        play(session, reader)
    finally:
        if session is not None:
            session.close()
            shutil.rmtree(session.work)
        bus.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
