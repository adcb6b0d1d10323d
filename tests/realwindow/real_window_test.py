#!/usr/bin/env python3
"""Plays Orbalo in a real X window under Xvfb, then checks the files the program wrote beside itself.

usage: real_window_test.py SCENARIO ORBALO_EXECUTABLE RUNTIME_FILES_DIR OUTPUT_DIR
  move    New Game, a pick and a move, a screenshot, Exit through the File menu; the settings and
          high-score files must have been written.
  signal-TERM, signal-HUP, signal-INT
          New Game and a move, the configuration dialog open, then the signal: the program must close the
          dialog, write both files and exit 0.
  record  a whole game in easy mode, played to a run and on until the board is full; the new record's name
          is typed, the high-score dialog shows it, and the high-score file holds it after exit.
  keys    a game in easy mode played with the keyboard alone, from the top-left cell: arrows to a ball, Space,
          arrows to a cell, Enter, until a move completes a run; a screenshot shows the cursor.
  symbols Tools > Ball symbols puts a symbol in the middle of every ball, its own for each ball, and nothing on
          the empty cells; screenshots at both sizes; after a restart the balls still carry them, the settings
          file holds the choice, and switching them off takes them away.
  continue  New Game and a move, Exit with the game in progress; the program is started again, File >
          Continue Last Game brings back the same board, and Exit saves it once more.
  languages started with LANG=C, then with LANGUAGE=de: the configuration dialog, About, the high scores and
          the question before they are cleared open through the menus' access keys and shortcuts, their titles
          in English, then in German.
  placement  under the openbox window manager on a 1024x768 screen: a placement saved on a larger screen comes
          up wholly on this one, also when the program starts minimised and is then restored.
  dialogs  under openbox: a game continued one move before its end, the record's name, the high scores with the
          question to clear them, then Configure game, Configure sound, About and Send High Scores; each dialog's
          frame is centred on the main window's within 2 px, the question keeps its place by the high scores, and
          the dialogs without border icons ask for none, the window menu included (_MOTIF_WM_HINTS).
Exits 77 (skipped) when Xvfb, xdotool, xwd or xwininfo is missing, or openbox or xprop for the scenarios that need
them.
"""
import configparser
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from collections import Counter

SKIP = 77
PITCH = 25          # small cells: 24 px and a 1-px line
BIG_PITCH = 37
FRAME = 2           # the board's sunken frame
STATUS_HEIGHT = 19
GRID = 9
TIMEOUT = 30        # seconds for any one state to come about; a slow machine only takes longer, never fails
POLL = 0.05
SOUND_MODULE = "orbalo-audio.so"  # the plugin that plays the sounds, beside the executable in a portable copy


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition until it returns something true, and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out after %d s waiting for %s" % (timeout, what))
        time.sleep(POLL)


def run(args, env, **kwargs):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True, **kwargs).stdout


SCREEN = (1024, 768)


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten",
                               "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        fail("Xvfb did not report a display")
    return server, ":" + display


def read_xwd(data):
    """The pixels of an xwd dump of a 24/32-bit TrueColor screen, as a function (x, y) -> (r, g, b)."""
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        fail("unexpected screenshot depth %d" % bits_per_pixel)
    step = bits_per_pixel // 8
    pixels = data[header_size + ncolors * 12:]
    little = fields[7] == 0  # byte_order LSBFirst

    def pixel(x, y):
        offset = y * bytes_per_line + x * step
        raw = pixels[offset:offset + step]
        return (raw[2], raw[1], raw[0]) if little else tuple(raw[step - 3:step])

    return width, height, pixel


def write_png(path, width, height, pixel):
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def start_window_manager(env):
    """Starts openbox and waits until it manages the screen, as the freedesktop check window says."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for("the window manager", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True).stdout)
    return manager


def xprop_numbers(env, window, name):
    """The numbers of a window's property, or None while it has none."""
    text = subprocess.run(["xprop", "-id", window, name], env=env, capture_output=True, text=True).stdout
    if "=" not in text:
        return None
    return [int(field, 0) for field in text.split("=", 1)[1].split(",")]


def screenshot(env):
    return read_xwd(subprocess.run(["xwd", "-root", "-silent"], env=env, check=True, capture_output=True).stdout)


class Session:
    """The program started from a copy in a fresh folder, on its own X server; the sound module is left out when
    sound_module is false, and standard error goes to the file stderr when given."""

    manager = None  # the window manager, for the scenarios that run under one

    def __init__(self, executable, runtime_dir, settings_text=None, environment=None, window_manager=False,
                 board=PITCH * GRID + 3, sound_module=True, stderr=None):
        self.executable, self.runtime_dir = executable, runtime_dir
        self.work = tempfile.mkdtemp(prefix="orbalo-real-window-")
        self.stderr = stderr
        shutil.copy(executable, os.path.join(self.work, "orbalo"))
        for name in os.listdir(runtime_dir):
            if name.endswith(".wav") or name == "maker.ini" or (sound_module and name == SOUND_MODULE):
                shutil.copy(os.path.join(runtime_dir, name), self.work)
        if settings_text:
            self.write_settings(settings_text)
        self.server, display = start_xvfb()
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        # A variable set to None is taken out of the program's environment.
        for name, value in (environment or {}).items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        self.manager = start_window_manager(self.env) if window_manager else None
        self.board_width = board
        self.launch()

    def write_settings(self, text):
        with open(self.file("orbalo.ini"), "w") as settings:
            settings.write(text)

    def launch(self):
        """Starts the copy and waits for its window; again after an exit, it reads the files the last run wrote."""
        self.start()
        self.window = self.find_window("^Vantrel - Orbalo$")
        self.xdotool("windowfocus", "--sync", self.window)
        self.left, self.top, self.width, self.height = self.geometry(self.window)
        if self.width != self.board_width:
            fail("window is %d px wide, expected %d" % (self.width, self.board_width))
        self.board_top = self.top + self.height - STATUS_HEIGHT - self.board_width

    def start(self):
        self.game = subprocess.Popen([os.path.join(self.work, "orbalo")], env=self.env, cwd="/", stderr=self.stderr)

    def xdotool(self, *args, timeout=10):
        return run(["xdotool"] + list(args), self.env, timeout=timeout)

    def find_window(self, name, timeout=30):
        return self.xdotool("search", "--sync", "--onlyvisible", "--name", name, timeout=timeout).split()[0]

    def window_shown(self, name):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=self.env,
                              capture_output=True, text=True).stdout.strip() != ""

    def visible_windows(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "orbalo"], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def geometry(self, window):
        """The window's inside on the screen: left, top, width, height. From xwininfo, since inside a window
        manager's frame xdotool counts the frame's edges in twice."""
        fields = dict(line.strip().split(":", 1) for line in run(["xwininfo", "-id", window], self.env).splitlines()
                      if line.strip().startswith(("Absolute upper-left", "Width", "Height")))
        return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                    "Height"))

    def frame(self, window):
        """The window with the frame the window manager put round it: left, top, width, height."""
        extents = wait_for("the frame of window %s" % window, lambda: xprop_numbers(self.env, window,
                                                                                  "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = extents
        x, y, width, height = self.geometry(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def centre(self, row, col):
        return self.left + FRAME + col * PITCH + 12, self.board_top + FRAME + row * PITCH + 12

    def board(self):
        """Each cell's colour as the picture shows it in the cell's middle, None for an empty cell."""
        _, _, pixel = screenshot(self.env)
        cells = {}
        for r in range(GRID):
            for c in range(GRID):
                colour = pixel(*self.centre(r, c))
                cells[(r, c)] = None if colour == (255, 255, 255) else colour
        return cells

    def balls(self, count):
        """The board once it shows exactly count balls."""
        def board_with_count():
            cells = self.board()
            return cells if sum(1 for c in cells.values() if c) == count else None

        return wait_for("%d balls on the board" % count, board_with_count)

    def click(self, cell):
        x, y = self.centre(*cell)
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def move(self, source, target, done=lambda: False):
        """Picks source, waits until it is drawn pale, moves it to target and waits until source is no longer
        drawn pale (or done() says the move's outcome showed otherwise)."""
        normal = self.board()[source]

        def pale_colour():
            colour = self.board()[source]
            return colour if colour not in (normal, None) else None

        self.click(source)
        pale = wait_for("the ball at %s drawn pale" % (source,), pale_colour)
        self.click(target)
        wait_for("the move from %s to %s" % (source, target), lambda: done() or self.board()[source] != pale)

    def cell_origin(self, cell):
        row, col = cell
        return self.left + FRAME + col * PITCH, self.board_top + FRAME + row * PITCH

    def cursor_at(self, cell):
        """True when the cell carries the cursor's frame: one colour, neither white nor grey, on all four sides."""
        _, _, pixel = screenshot(self.env)
        x, y = self.cell_origin(cell)
        edge = PITCH - 2
        sides = {pixel(x, y + 12), pixel(x + 1, y + 12), pixel(x + edge, y + 12), pixel(x + 12, y),
                 pixel(x + 12, y + edge), pixel(x + 12, y + edge - 1)}
        return len(sides) == 1 and sides.pop() not in ((255, 255, 255), (0xC0, 0xC0, 0xC0))

    def steer(self, cursor, cell):
        """Presses the arrows that take the cursor from cursor to cell; returns cell."""
        (row, col), (to_row, to_col) = cursor, cell
        keys = (["Down"] * (to_row - row) + ["Up"] * (row - to_row) + ["Right"] * (to_col - col)
                + ["Left"] * (col - to_col))
        if keys:
            self.xdotool("key", "--delay", "20", *keys)
        return cell

    def key_move(self, cursor, source, target, done=lambda: False):
        """The keyboard's move: arrows to source, Space, waits until it is drawn pale, arrows to target, Enter,
        and waits as move() does. Returns where the cursor is left."""
        normal = self.board()[source]

        def pale_colour():
            colour = self.board()[source]
            return colour if colour not in (normal, None) else None

        self.steer(cursor, source)
        wait_for("the cursor on %s" % (source,), lambda: self.cursor_at(source))
        self.xdotool("key", "space")
        pale = wait_for("the ball at %s drawn pale" % (source,), pale_colour)
        self.steer(source, target)
        self.xdotool("key", "Return")
        wait_for("the move from %s to %s" % (source, target), lambda: done() or self.board()[source] != pale)
        return target

    def choose(self, menu, *item):
        """Chooses a menu item with the keyboard: Alt and the menu's access key, then the item's (or the keys that
        reach an item without one)."""
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("key", "alt+" + menu)
        # The menu is a window of the program's own beside the main window.
        menus = wait_for("the menu", lambda: set(self.visible_windows()) - {self.window})
        self.xdotool("key", *item)
        # The item may open a dialog, another window of the program's own: wait for the menu alone.
        wait_for("the menu to close", lambda: not menus & set(self.visible_windows()))

    def cell_pictures(self, cells):
        """The pixels of each of the cells, row by row."""
        _, _, pixel = screenshot(self.env)
        pictures = {}
        for cell in cells:
            x, y = self.cell_origin(cell)
            pictures[cell] = tuple(tuple(pixel(x + i, y + j) for i in range(PITCH - 1)) for j in range(PITCH - 1))
        return pictures

    def settings(self):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        with open(self.file("orbalo.ini"), encoding="latin-1") as settings:
            parser.read_string(settings.read())
        return parser

    def shown(self, name):
        return wait_for("window %s" % name, lambda: self.window_shown(name))

    def gone(self, name):
        wait_for("window %s to close" % name, lambda: not self.window_shown(name))

    def save_screenshot(self, path, left, top, width, height):
        shot_width, shot_height, pixel = screenshot(self.env)
        margin = 10
        x0, y0 = max(left - margin, 0), max(top - margin, 0)
        write_png(path, min(shot_width - x0, width + 2 * margin), min(shot_height - y0, height + 2 * margin),
                  lambda x, y: pixel(x0 + x, y0 + y))

    def exit_through_menu(self):
        self.choose("f", "x")
        self.game.wait(timeout=20)
        if self.game.returncode != 0:
            fail("the program exited with %d" % self.game.returncode)

    def close(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.manager:
            self.manager.kill()
            self.manager.wait()
        self.server.kill()
        self.server.wait()

    def file(self, name):
        return os.path.join(self.work, name)


def short_move(cells):
    """A ball and the empty cell next to it, a target that is always reachable."""
    balls = [cell for cell, colour in cells.items() if colour]
    return next(((r, c), (r + dr, c + dc)) for r, c in balls
                for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))
                if (r + dr, c + dc) in cells and not cells[(r + dr, c + dc)])


def play_a_move(session, output_dir):
    session.xdotool("key", "ctrl+n")
    cells = session.balls(4)
    source, target = short_move(cells)
    session.move(source, target)
    cells = session.board()
    if cells[source] or not cells[target]:
        fail("the ball did not move from %s to %s" % (source, target))
    session.save_screenshot(os.path.join(output_dir, "real-window.png"), session.left, session.top,
                            session.width, session.height)
    session.exit_through_menu()

    with open(session.file("orbalo.ini"), encoding="latin-1") as settings:
        text = settings.read()
    for section in ("[MainForm]", "[General]", "[Sounds]", "[Colors]"):
        if section not in text:
            fail("settings file lacks %s:\n%s" % (section, text))
    size = os.path.getsize(session.file("orbalo.dat"))
    if size != 24000:
        fail("high-score file has %d bytes" % size)


def continue_a_game(session, output_dir):
    session.xdotool("key", "ctrl+n")
    cells = session.balls(4)
    source, target = next(((r, c), (r + dr, c + dc)) for (r, c), colour in sorted(cells.items()) if colour
                          for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))
                          if (r + dr, c + dc) in cells and not cells[(r + dr, c + dc)])
    session.move(source, target)
    # Four balls cannot make a run, so the move brings three more.
    played = session.balls(7)
    session.exit_through_menu()
    saved = session.file("orbalo.sav")
    if not os.path.exists(saved) or os.path.getsize(saved) != 1136:
        fail("no saved game of 1136 bytes after quitting with a game in progress")

    session.launch()
    session.balls(0)
    session.choose("f", "l")
    continued = session.balls(7)
    if continued != played:
        fail("the continued board differs:\n%s\n%s" % (sorted(played.items()), sorted(continued.items())))
    if os.path.exists(saved):
        fail("the saved game is still there after it was continued")
    session.save_screenshot(os.path.join(output_dir, "continued.png"), session.left, session.top,
                            session.width, session.height)
    session.exit_through_menu()
    if not os.path.exists(saved):
        fail("the continued game was not saved again at exit")


def windows_of_five():
    for r in range(GRID):
        for c in range(GRID - 4):
            yield [(r, c + i) for i in range(5)]


def next_move(cells):
    """In easy mode any ball may go to any empty cell: gather one colour into a row of five."""
    best = None
    for window in windows_of_five():
        colours = Counter(cells[cell] for cell in window if cells[cell])
        if len(colours) > 1:
            continue
        colour, count = colours.most_common(1)[0] if colours else (None, 0)
        candidates = [colour] if colour else [c for c in set(cells.values()) if c]
        for wanted in candidates:
            outside = [cell for cell, c in cells.items() if c == wanted and cell not in window]
            if outside and (best is None or count > best[0]):
                best = (count, outside[0], next(cell for cell in window if not cells[cell]))
    if best:
        return best[1], best[2]
    balls = [cell for cell, c in cells.items() if c]
    empty = [cell for cell, c in cells.items() if not c]
    return balls[0], empty[0]


def play_to_a_record(session, output_dir):
    session.xdotool("key", "ctrl+n")
    session.balls(4)
    record_shown = lambda: session.window_shown("^New Record$")
    for _ in range(200):
        if record_shown():
            break
        cells = session.board()
        if not any(not c for c in cells.values()):
            session.shown("^New Record$")
            break
        session.move(*next_move(cells), done=record_shown)
    else:
        fail("the game did not end in a record")
    record = session.find_window("^New Record$")
    session.xdotool("windowfocus", "--sync", record)
    session.xdotool("type", "--delay", "30", "Tess Tester")
    session.xdotool("key", "Return")
    scores = session.find_window("^High Scores$")
    # The record is in the file as soon as it is made, long before the program ends.
    check_record(session.file("orbalo.dat"))
    left, top, width, height = session.geometry(scores)
    # The title panel is black once the dialog has been painted.
    wait_for("the high-score dialog painted", lambda: screenshot(session.env)[2](left + 10, top + 12) == (0, 0, 0))
    session.save_screenshot(os.path.join(output_dir, "high-scores.png"), left, top, width, height)
    session.xdotool("windowfocus", "--sync", scores)
    session.xdotool("key", "Return")
    session.gone("^High Scores$")
    session.exit_through_menu()
    check_record(session.file("orbalo.dat"))


def check_record(path):
    """Rank 1 of easy mode, 7 colours, 9 x 9 holds the record typed in the record scenario."""
    if not os.path.exists(path):
        fail("no high-score file at %s" % path)
    with open(path, "rb") as table:
        data = table.read()
    slot = (((1 * 5 + (7 - 5)) * 8 + (9 - 9)) * 10 + 0) * 30
    length = data[slot] if len(data) > slot else 0
    name = data[slot + 1:slot + 1 + length].decode("latin-1")
    score = struct.unpack("<i", data[slot + 26:slot + 30])[0] if len(data) >= slot + 30 else 0
    if name != "Tess Tester" or score < 10:
        fail("rank 1 holds %r with %d" % (name, score))


def end_by_signal(number):
    """New Game and a move, the configuration dialog left open, then the signal: the program must close the
    dialog, save both files and exit 0, as File > Exit does."""

    def play(session, output_dir):
        session.xdotool("key", "ctrl+n")
        cells = session.balls(4)
        source, target = next(((r, c), (r + dr, c + dc)) for (r, c), colour in cells.items() if colour
                              for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))
                              if (r + dr, c + dc) in cells and not cells[(r + dr, c + dc)])
        session.move(source, target)
        session.choose("t", "c")
        session.shown("^Configure Orbalo$")
        session.game.send_signal(number)
        try:
            session.game.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program did not end after signal %d" % number)
        if session.game.returncode != 0:
            fail("the program ended with %d after signal %d" % (session.game.returncode, number))
        with open(session.file("orbalo.ini"), encoding="latin-1") as settings:
            text = settings.read()
        for section in ("[MainForm]", "[General]", "[Sounds]", "[Colors]"):
            if section not in text:
                fail("settings file lacks %s:\n%s" % (section, text))
        if os.path.getsize(session.file("orbalo.dat")) != 24000:
            fail("the high-score file was not written whole")

    return play


def play_with_keys(session, output_dir):
    session.xdotool("key", "ctrl+n")
    cells = session.balls(4)
    cursor = (0, 0)
    if session.cursor_at(cursor):
        fail("the cursor shows before any key")
    for turn in range(100):
        source, target = next_move(cells)
        if turn == 0:
            session.steer(cursor, source)
            wait_for("the cursor on %s" % (source,), lambda: session.cursor_at(source))
            session.save_screenshot(os.path.join(output_dir, "cursor.png"), session.left, session.top,
                                    session.width, session.height)
            cursor = source
        count = sum(1 for c in cells.values() if c)
        cursor = session.key_move(cursor, source, target)
        cells = session.board()
        # A move that completes nothing brings three balls; fewer means a run was cleared.
        if sum(1 for c in cells.values() if c) < count + 3:
            break
    else:
        fail("no run was completed in 100 moves")
    session.exit_through_menu()


SYMBOL_STEP = 48    # a pixel of a symbol differs this much from the ball beneath it
DISC_CENTRE = (11.0, 11.5)
SYMBOL_REACH = 8.0  # the symbol with its soft edge, from the middle of the disc


def symbol_pixels(marked, plain):
    """The pixels of a cell that a symbol changed."""
    return frozenset((x, y) for y, row in enumerate(plain) for x, colour in enumerate(row)
                     if max(abs(a - b) for a, b in zip(marked[y][x], colour)) > SYMBOL_STEP)


def symbols_shown(marked, plain, cells):
    """Whether every ball of cells (None for an empty cell) carries a symbol that plain lacks."""
    return all(len(symbol_pixels(marked[cell], plain[cell])) >= 10 for cell, colour in cells.items() if colour)


def check_symbols(marked, plain, cells):
    """Every ball carries a symbol in its middle, the same ball the same symbol, another ball another symbol;
    the empty cells stay white."""
    symbols = {}
    for cell, colour in cells.items():
        changed = symbol_pixels(marked[cell], plain[cell])
        if not colour:
            if changed:
                fail("the empty cell %s changed in %d pixels" % (cell, len(changed)))
            continue
        if len(changed) < 10:
            fail("the ball at %s carries no symbol" % (cell,))
        far = [p for p in changed if math.hypot(p[0] + 0.5 - DISC_CENTRE[0], p[1] + 0.5 - DISC_CENTRE[1]) > SYMBOL_REACH]
        if far:
            fail("the symbol of the ball at %s reaches out to %s" % (cell, far[:5]))
        symbols.setdefault(plain[cell], set()).add(changed)
    if any(len(shapes) != 1 for shapes in symbols.values()):
        fail("balls of one picture carry different symbols")
    if len({next(iter(shapes)) for shapes in symbols.values()}) != len(symbols):
        fail("balls of different pictures carry the same symbol")
    return len(symbols)


def adjacent_move(cells):
    balls = [cell for cell, colour in cells.items() if colour]
    return next(((r, c), (r + dr, c + dc)) for r, c in balls for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))
                if (r + dr, c + dc) in cells and not cells[(r + dr, c + dc)])


def switch_symbols(session, output_dir):
    session.xdotool("key", "ctrl+n")
    cells = session.balls(4)
    # A few moves for more balls, and so more pictures, on the board.
    for _ in range(4):
        session.move(*adjacent_move(cells))
        cells = session.board()
    plain = session.cell_pictures(cells)
    session.choose("t", "s")
    marked = wait_for("symbols on the balls",
                      lambda: (lambda shot: shot if symbols_shown(shot, plain, cells) else None)(
                          session.cell_pictures(cells)))
    if check_symbols(marked, plain, cells) < 2:
        fail("fewer than two kinds of ball to compare")
    session.save_screenshot(os.path.join(output_dir, "symbols.png"), session.left, session.top,
                            session.width, session.height)
    session.choose("t", "b")
    big = BIG_PITCH * GRID + 3
    geometry = wait_for("the window at Big Size", lambda: (lambda g: g if g[2] == big else None)(
        session.geometry(session.window)))
    left, top, _, height = geometry
    big_top = top + height - STATUS_HEIGHT - big

    def painted_big():
        _, _, pixel = screenshot(session.env)
        return all((pixel(left + FRAME + c * BIG_PITCH + 18, big_top + FRAME + r * BIG_PITCH + 18) != (255, 255, 255))
                   == bool(colour) for (r, c), colour in cells.items())

    wait_for("the board painted at Big Size", painted_big)
    session.save_screenshot(os.path.join(output_dir, "symbols-big.png"), *geometry)
    session.choose("t", "b")
    wait_for("the window at the small size", lambda: session.geometry(session.window)[2] == session.width)
    session.exit_through_menu()
    if session.settings().get("Accessibility", "BallSymbols", fallback=None) != "1":
        fail("the settings file does not hold the symbols switched on")

    session.launch()
    session.xdotool("key", "ctrl+n")
    cells = session.balls(4)
    marked = session.cell_pictures(cells)
    session.choose("t", "s")
    plain = wait_for("the symbols gone", lambda: (lambda shot: shot if symbols_shown(marked, shot, cells) else None)(
        session.cell_pictures(cells)))
    check_symbols(marked, plain, cells)
    session.exit_through_menu()
    if session.settings().get("Accessibility", "BallSymbols", fallback=None) != "0":
        fail("the settings file does not hold the symbols switched off")


# The dialogs each language opens, with the keys that open and close them and the titles they show.
LANGUAGE_RUNS = [
    ({"LANG": "C", "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None},
     {"file": "f", "exit": "x", "tools": "t", "configure": "c", "help": "h", "about": "a"},
     {"configure": "^Configure Orbalo", "about": "^About Vantrel Orbalo", "high": "^High Scores",
      "clear": "^Confirm"}),
    ({"LANG": "C", "LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None},
     {"file": "d", "exit": "b", "tools": "e", "configure": "s", "help": "h", "about": "b"},
     # Patterns for xdotool, whose matching under LANG=C knows no letter beyond ASCII: such titles by their ends.
     {"configure": "^Orbalo einrichten", "about": "ber Vantrel Orbalo", "high": "^Bestenliste",
      "clear": "tigen"}),
]


def open_dialogs_in_languages(session, output_dir):
    executable, runtime_dir = session.executable, session.runtime_dir
    session.close()
    for environment, keys, titles in LANGUAGE_RUNS:
        run_in = Session(executable, runtime_dir, "[Sounds]\nUse=0\n", environment)
        try:
            language = environment["LANGUAGE"] or "C"
            run_in.choose(keys["tools"], keys["configure"])
            run_in.shown("%s$" % titles["configure"])
            run_in.xdotool("key", "Escape")
            run_in.gone("%s$" % titles["configure"])
            run_in.choose(keys["help"], keys["about"])
            run_in.shown("%s$" % titles["about"])
            run_in.xdotool("key", "Return")
            run_in.gone("%s$" % titles["about"])
            run_in.xdotool("windowfocus", "--sync", run_in.window)
            run_in.xdotool("key", "ctrl+h")
            run_in.shown("%s$" % titles["high"])
            # Esc in the high scores presses Clear, which asks first.
            run_in.xdotool("key", "Escape")
            question = run_in.find_window("%s$" % titles["clear"])
            left, top, width, height = run_in.geometry(question)
            run_in.save_screenshot(os.path.join(output_dir, "clear-question-%s.png" % language), left, top, width,
                                   height)
            run_in.xdotool("key", "Escape")
            run_in.gone("%s$" % titles["clear"])
            run_in.xdotool("key", "Return")
            run_in.gone("%s$" % titles["high"])
            run_in.choose(keys["file"], keys["exit"])
            if run_in.game.wait(timeout=20) != 0:
                fail("the program exited with %d" % run_in.game.returncode)
        finally:
            run_in.close()
        shutil.rmtree(run_in.work)
    # The session the scenario was given has nothing left to clean up but its folder.
    os.makedirs(session.work, exist_ok=True)


# Big Size on a 16 x 16 board, last closed on a 1280x1024 screen with its corner at 526,333, far enough right and
# down to hang off a 1024x768 screen. The saved frame is only the window's own size, so the window manager's frame
# makes it larger than the placement says.
LARGER_SCREEN = ("[General]\nBig=1\nGrid=16\n[Sounds]\nUse=0\n"
                 "[MainForm]\nFlags=0\nShowCmd=%d\nNormalPos=526,333,1121,1000\nPixelsPerInch=96\nColor=-2147483633\n")


def on_screen(session, window):
    """The window's frame once it lies wholly on the screen."""
    def frame_on_screen():
        left, top, width, height = session.frame(window)
        inside = left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1]
        return (left, top, width, height) if inside else None

    return wait_for("window %s wholly on the %dx%d screen (it came up at %s)" % (window, SCREEN[0], SCREEN[1],
                                                                                  session.frame(window)),
                    frame_on_screen)


def placement_from_a_larger_screen(session, output_dir):
    on_screen(session, session.window)
    session.exit_through_menu()

    session.write_settings(LARGER_SCREEN % 2)
    session.start()
    window = session.xdotool("search", "--sync", "--name", "^Vantrel - Orbalo$", timeout=30).split()[0]
    wait_for("the window minimised", lambda: "_NET_WM_STATE_HIDDEN" in subprocess.run(
        ["xprop", "-id", window, "_NET_WM_STATE"], env=session.env, capture_output=True, text=True).stdout)
    session.xdotool("windowactivate", "--sync", window)
    session.window = window
    on_screen(session, window)
    session.exit_through_menu()


# Motif window-manager hints: the fields that say which hints are given, and the bits a dialog without border
# icons must leave out.
MWM_HINTS_FUNCTIONS = 1 << 0
MWM_HINTS_DECORATIONS = 1 << 1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1 << 0, 1 << 3, 1 << 4, 1 << 5
MWM_DECOR_ALL, MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1 << 0, 1 << 4, 1 << 5, 1 << 6
CENTRE_TOLERANCE = 2


def check_dialog(session, name, title_only=False):
    """The dialog's frame centred on the main window's; with title_only, its hints ask for no border icons."""
    dialog = session.find_window(name)
    main = session.frame(session.window)
    offset = None

    def centred():
        nonlocal offset
        left, top, width, height = session.frame(dialog)
        offset = ((2 * left + width) - (2 * main[0] + main[2])) / 2, ((2 * top + height) - (2 * main[1] + main[3])) / 2
        return abs(offset[0]) <= CENTRE_TOLERANCE and abs(offset[1]) <= CENTRE_TOLERANCE

    deadline = time.monotonic() + TIMEOUT
    while not centred():
        if time.monotonic() > deadline:
            fail("%s is %s px off the middle of the main window" % (name, offset))
        time.sleep(POLL)
    if title_only:
        hints = xprop_numbers(session.env, dialog, "_MOTIF_WM_HINTS") or [0, 0, 0]
        flags, functions, decorations = hints[:3]
        if not flags & MWM_HINTS_DECORATIONS or decorations & (MWM_DECOR_ALL | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE
                                                               | MWM_DECOR_MAXIMIZE):
            fail("%s asks for border icons: _MOTIF_WM_HINTS %s" % (name, hints))
        if flags & MWM_HINTS_FUNCTIONS and functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE
                                                        | MWM_FUNC_CLOSE):
            fail("%s asks to be closed or minimised by the window manager: _MOTIF_WM_HINTS %s" % (name, hints))
    session.xdotool("windowfocus", "--sync", dialog)
    return dialog


SAVED_GAME_FREE = ((0, 0), (0, GRID - 1), (GRID - 1, GRID - 1))


def saved_game_one_move_from_its_end():
    """A game in normal mode, 7 colours on 9 x 9, score 50, full but for three cells: the ball at (0, 1) moved to
    (0, 0) brings the last three balls, and the full board ends the game with a record. No two neighbouring cells
    share a colour, so neither the move nor the drops complete a run."""
    board = [[0] * 16 for _ in range(16)]
    for r in range(GRID):
        for c in range(GRID):
            board[r][c] = 0 if (r, c) in SAVED_GAME_FREE else (c + 3 * r) % 7 + 1
    numbers = [1, GRID, 7, 0] + list(range(16)) + [colour for row in board for colour in row] \
        + [1, 2, 3, len(SAVED_GAME_FREE), 50]
    body = b"ORBSAVE\x1a" + struct.pack("<%di" % len(numbers), *numbers)
    return body + struct.pack("<I", zlib.crc32(body))


def dialogs_on_the_main_window(session, output_dir):
    session.exit_through_menu()
    with open(session.file("orbalo.sav"), "wb") as saved:
        saved.write(saved_game_one_move_from_its_end())
    session.launch()
    session.choose("f", "l")
    session.balls(GRID * GRID - len(SAVED_GAME_FREE))
    session.move((0, 1), (0, 0), done=lambda: session.window_shown("^New Record$"))

    check_dialog(session, "^New Record$", title_only=True)
    session.xdotool("type", "--delay", "30", "Tess Tester")
    session.xdotool("key", "Return")
    scores = check_dialog(session, "^High Scores$")
    session.xdotool("key", "Escape")
    question = session.find_window("^Confirm$")
    scores_left, scores_top, _, _ = session.frame(scores)
    question_left, question_top, _, _ = session.frame(question)
    if max(abs(question_left - scores_left - 10), abs(question_top - scores_top - 40)) > CENTRE_TOLERANCE:
        fail("the question to clear is at %d,%d, the high scores at %d,%d" % (question_left, question_top,
                                                                                 scores_left, scores_top))
    session.xdotool("windowfocus", "--sync", question)
    session.xdotool("key", "Escape")
    session.gone("^Confirm$")
    session.xdotool("windowfocus", "--sync", scores)
    session.xdotool("key", "Return")
    session.gone("^High Scores$")

    for keys, name, title_only, close in ((("t", "c"), "^Configure Orbalo$", False, "Escape"),
                                          (("t", "Down", "Return"), "^Orbalo - Sound Configuration$", True, "Return"),
                                          (("h", "a"), "^About Vantrel Orbalo$", True, "Return")):
        session.choose(*keys)
        check_dialog(session, name, title_only)
        session.xdotool("key", close)
        session.gone(name)
    # The last: it has no key that closes it, and the window manager may not; the program ends as at logging out.
    session.choose("f", "s")
    check_dialog(session, "^Send your High Scores to Vantrel$", title_only=True)
    session.game.send_signal(signal.SIGTERM)
    if session.game.wait(timeout=TIMEOUT) != 0:
        fail("the program ended with %d" % session.game.returncode)


SCENARIOS = {
    "move": (play_a_move, None),
    "continue": (continue_a_game, None),
    "record": (play_to_a_record, "[General]\nMode=1\n[Sounds]\nUse=0\n"),
    "signal-TERM": (end_by_signal(signal.SIGTERM), None),
    "signal-HUP": (end_by_signal(signal.SIGHUP), None),
    "signal-INT": (end_by_signal(signal.SIGINT), None),
    "keys": (play_with_keys, "[General]\nMode=1\n[Sounds]\nUse=0\n"),
    "symbols": (switch_symbols, "[Sounds]\nUse=0\n"),
    "languages": (open_dialogs_in_languages, None),
    "placement": (placement_from_a_larger_screen, LARGER_SCREEN % 1),
    "dialogs": (dialogs_on_the_main_window, "[Sounds]\nUse=0\n"),
}
# Scenarios that run under a window manager, and the size of their board.
MANAGED = {"placement": BIG_PITCH * 16 + 3, "dialogs": PITCH * GRID + 3}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    scenario, executable, runtime_dir, output_dir = sys.argv[1:]
    if not all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xwd", "xwininfo")):
        print("Xvfb, xdotool, xwd or xwininfo missing: skipped")
        return SKIP
    if scenario in MANAGED and not all(shutil.which(tool) for tool in ("openbox", "xprop")):
        print("openbox or xprop missing: skipped")
        return SKIP
    play, settings_text = SCENARIOS[scenario]
    os.makedirs(output_dir, exist_ok=True)
    if scenario in MANAGED:
        session = Session(executable, runtime_dir, settings_text, window_manager=True, board=MANAGED[scenario])
    else:
        session = Session(executable, runtime_dir, settings_text)
    try:
        play(session, output_dir)
    finally:
        session.close()
    shutil.rmtree(session.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
