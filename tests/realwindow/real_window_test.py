#!/usr/bin/env python3
"""Plays Orbalo in a real X window under Xvfb: New Game, a pick and a move, a screenshot, Exit through the
File menu, then checks the files the program wrote beside itself.

usage: real_window_test.py ORBALO_EXECUTABLE RUNTIME_FILES_DIR OUTPUT_DIR
Exits 77 (skipped) when Xvfb or xdotool is missing.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
PITCH = 25          # small cells: 24 px and a 1-px line
FRAME = 2           # the board's sunken frame
STATUS_HEIGHT = 19
GRID = 9


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def run(args, env, **kwargs):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True, **kwargs).stdout


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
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


def screenshot(env):
    return read_xwd(subprocess.run(["xwd", "-root", "-silent"], env=env, check=True, capture_output=True).stdout)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    executable, runtime_dir, output_dir = sys.argv[1:]
    if not shutil.which("Xvfb") or not shutil.which("xdotool") or not shutil.which("xwd"):
        print("Xvfb, xdotool or xwd missing: skipped")
        return SKIP

    work = tempfile.mkdtemp(prefix="orbalo-real-window-")
    program = os.path.join(work, "orbalo")
    shutil.copy(executable, program)
    for name in os.listdir(runtime_dir):
        if name.endswith(".wav") or name == "maker.ini":
            shutil.copy(os.path.join(runtime_dir, name), work)

    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([program], env=env, cwd="/")
    try:
        window = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vantrel - Orbalo$"], env,
                     timeout=30).split()[0]
        run(["xdotool", "windowfocus", "--sync", window], env, timeout=10)
        geometry = dict(line.split("=") for line in run(["xdotool", "getwindowgeometry", "--shell", window], env).split())
        left, top = int(geometry["X"]), int(geometry["Y"])
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        board = PITCH * GRID + 3
        if width != board:
            fail("window is %d px wide, expected %d" % (width, board))
        board_top = top + height - STATUS_HEIGHT - board

        def centre(row, col):
            return left + FRAME + col * PITCH + 12, board_top + FRAME + row * PITCH + 12

        def is_ball(pixel, row, col):
            return pixel(*centre(row, col)) != (255, 255, 255)

        run(["xdotool", "key", "ctrl+n"], env)
        time.sleep(1.0)
        _, _, pixel = screenshot(env)
        balls = [(r, c) for r in range(GRID) for c in range(GRID) if is_ball(pixel, r, c)]
        if len(balls) != 4:
            fail("expected the four balls of a new game, saw %d" % len(balls))
        move = None
        for r, c in balls:
            for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)):
                target = (r + dr, c + dc)
                if 0 <= target[0] < GRID and 0 <= target[1] < GRID and target not in balls:
                    move = ((r, c), target)
                    break
            if move:
                break
        (source, target) = move
        for cell in (source, target):
            x, y = centre(*cell)
            run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env)
            time.sleep(0.3)
        time.sleep(0.7)
        shot_width, shot_height, pixel = screenshot(env)
        if is_ball(pixel, *source) or not is_ball(pixel, *target):
            fail("the ball did not move from %s to %s" % (source, target))
        os.makedirs(output_dir, exist_ok=True)
        margin = 10
        x0, y0 = max(left - margin, 0), max(top - margin, 0)
        write_png(os.path.join(output_dir, "real-window.png"), min(shot_width - x0, width + 2 * margin),
                  min(shot_height - y0, height + 2 * margin), lambda x, y: pixel(x0 + x, y0 + y))

        run(["xdotool", "key", "alt+f"], env)
        time.sleep(0.5)
        run(["xdotool", "key", "x"], env)
        game.wait(timeout=20)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        server.kill()
        server.wait()

    if game.returncode != 0:
        fail("the program exited with %d" % game.returncode)
    with open(os.path.join(work, "orbalo.ini"), encoding="latin-1") as settings:
        text = settings.read()
    for section in ("[MainForm]", "[General]", "[Sounds]", "[Colors]"):
        if section not in text:
            fail("settings file lacks %s:\n%s" % (section, text))
    size = os.path.getsize(os.path.join(work, "orbalo.dat"))
    if size != 24000:
        fail("high-score file has %d bytes" % size)
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
