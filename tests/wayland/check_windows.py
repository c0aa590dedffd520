#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Looks at the calculator's windows from outside, on a Wayland compositor.

    check_windows.py PROGRAM
PROGRAM is remote_start, the calculator's start-up under a remote control.
Run by run_on_weston.sh in its artefact folder, where Weston logs the
Wayland protocol to weston.log. Leaves there for a person to look at: each
window's own drawing (NAME-drawn.png), the screen once it shows that drawing
(NAME-screen.png) and what the program printed on standard error
(program-stderr.txt)."""
import os
import re
import select
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# The heading panels' blue as drawn: the table's #0080FF, darkened so that
# their white captions read at 4.5:1.
HEADING_BLUE = (0x00, 0x72, 0xDC)
WHITE = (0xFF, 0xFF, 0xFF)
# The main window's two heading panels (163 x 20 each) and its white header
# (538 x 41, the top rows); their captions cover part of each.
HEADING_PANELS_AREA = 2 * 163 * 20
HEADER_HEIGHT = 41
HEADER_AREA = 538 * HEADER_HEIGHT
MAIN_TITLE = "088(WOLU) PDA 전용 요금제 TORVA 요금 계산기"
ABOUT_TITLE = "제작자 소개"
# The title-bar buttons each window asks Qt for.
MAIN_BUTTONS = {"minimize", "close"}
ABOUT_BUTTONS = {"minimize", "maximize", "close"}
POSITION_WORDS = re.compile(r"position|geometry|move|plac", re.IGNORECASE)
TOPLEVEL_REQUEST = re.compile(
    r"client (\w+) rq xdg_toplevel@(\d+)\.(set_title|set_min_size|set_max_size)\((.*)\)$")


class Image:
    """An 8-bit RGB or RGBA PNG, as rows of RGB bytes."""

    def __init__(self, path):
        with open(path, "rb") as file:
            data = file.read()
        position, compressed = 8, []
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
                    ">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"{path}: not a plain 8-bit RGB(A) PNG")
                channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                compressed.append(body)
            position += 12 + length
        self.rows = [_rgb(row, channels)
                     for row in _unfiltered(zlib.decompress(b"".join(compressed)),
                                            self.width * channels, self.height, channels)]

    def find(self, part):
        """The left and top where `part` appears pixel for pixel, or None."""
        first = part.rows[0]
        for top in range(self.height - part.height + 1):
            row = self.rows[top]
            start = row.find(first)
            while start >= 0:
                if start % 3 == 0 and all(self.rows[top + i][start:start + len(first)] == part.rows[i]
                                          for i in range(1, part.height)):
                    return start // 3, top
                start = row.find(first, start + 1)
        return None

    def count(self, colour, left, top, width, height):
        """How many pixels of the rectangle have exactly that colour."""
        total = 0
        for row in self.rows[top:top + height]:
            area = row[left * 3:(left + width) * 3]
            total += sum(1 for pixel in zip(area[0::3], area[1::3], area[2::3]) if pixel == colour)
        return total


def _unfiltered(raw, stride, height, channels):
    previous = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                upper_left = previous[i - channels] if i >= channels else 0
                guess = left + up - upper_left
                # Paeth: the neighbour nearest the guess, ties to left, then up.
                if abs(guess - left) <= abs(guess - up) and abs(guess - left) <= abs(guess - upper_left):
                    nearest = left
                elif abs(guess - up) <= abs(guess - upper_left):
                    nearest = up
                else:
                    nearest = upper_left
                line[i] = (line[i] + nearest) & 255
        yield line
        previous = line


def _rgb(row, channels):
    if channels == 3:
        return bytes(row)
    rgb = bytearray(len(row) // 4 * 3)
    for channel in range(3):
        rgb[channel::3] = row[channel::4]
    return bytes(rgb)


def screenshot():
    """The whole screen now, through weston-screenshooter."""
    # The screenshooter names its file itself, so it writes into a folder of
    # its own; made here in the artefact folder, since a rename cannot cross
    # into it from a /tmp on another file system.
    with tempfile.TemporaryDirectory(dir=".") as folder:
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20)
        [name] = os.listdir(folder)
        os.replace(os.path.join(folder, name), "screen.png")
    return Image("screen.png")


def wait_on_screen(name, seconds=20):
    """Waits until the screen shows what the window drew; saves that screen
    as NAME-screen.png (the last one tried, if it never does) and returns the
    screen and the drawing's place on it, or None."""
    drawn = Image(f"{name}-drawn.png")
    deadline = time.monotonic() + seconds
    while True:
        screen = screenshot()
        place = screen.find(drawn)
        if place is not None or time.monotonic() > deadline:
            os.replace("screen.png", f"{name}-screen.png")
            return (screen, place, drawn) if place is not None else None
        time.sleep(0.2)


def send(program, command):
    program.stdin.write(command.encode() + b"\n")
    program.stdin.flush()


def shown_window(program, name, seconds):
    """The title-bar buttons a newly shown window asks for, from the
    program's report; None when it reports something else or nothing."""
    if select.select([program.stdout], [], [], seconds)[0]:
        line = program.stdout.readline().decode("utf-8").strip()
    else:
        line = ""
    prefix = f"shown {name} buttons="
    if not line.startswith(prefix):
        print(f"expected {prefix}..., got {line or 'nothing'!r}")
        return None
    return set(line[len(prefix):].split(",")) - {""}


def check_buttons(name, asked, expected):
    print(f"{name} window asks for the title-bar buttons {sorted(asked)}")
    if asked != expected:
        return [f"the {name} window asks for {sorted(asked)}, not {sorted(expected)}"]
    return []


def check_main_drawing():
    found = wait_on_screen("main")
    if found is None:
        return ["the screen never showed the main window as it drew itself"]
    screen, (left, top), drawn = found
    blue = screen.count(HEADING_BLUE, left, top, drawn.width, drawn.height)
    white = screen.count(WHITE, left, top, drawn.width, HEADER_HEIGHT)
    print(f"main window on screen at {left},{top}: {blue} heading-blue pixels "
          f"(panels {HEADING_PANELS_AREA}), {white} white in the header (of {HEADER_AREA})")
    problems = []
    if blue < HEADING_PANELS_AREA * 3 // 4:
        problems.append(f"only {blue} pixels of the heading panels' blue on screen")
    if white < HEADER_AREA * 3 // 4:
        problems.append(f"only {white} white pixels in the header on screen")
    return problems


def check_about_drawing():
    found = wait_on_screen("about")
    if found is None:
        return ["the screen never showed the about window as it drew itself"]
    print(f"about window on screen at {found[1][0]},{found[1][1]}")
    return []


def size(text):
    width, height = (int(number) for number in text.split(","))
    return width, height


def check_size_limits():
    """What the compositor was told. xdg-shell has no word for title-bar
    buttons: a least size equal to the largest marks a window that cannot be
    resized, which a compositor drawing the title bar itself then offers no
    maximise for."""
    requests = {}
    with open("weston.log", encoding="utf-8", errors="replace") as log:
        for line in log:
            match = TOPLEVEL_REQUEST.search(line)
            if match:
                requests.setdefault(match.group(1, 2), {})[match[3]] = match[4]
    limits = {request.get("set_title", "").strip('"'):
              (size(request.get("set_min_size", "0, 0")), size(request.get("set_max_size", "0, 0")))
              for request in requests.values()}
    problems = []
    for title, fixed in ((MAIN_TITLE, True), (ABOUT_TITLE, False)):
        found = [value for name, value in limits.items() if name.startswith(title)]
        if not found:
            problems.append(f"no toplevel titled {title!r} in weston.log")
            continue
        least, largest = found[0]
        print(f"{title}: least size {least}, largest {largest} (0, 0: none)")
        if fixed and (least != largest or least == (0, 0)):
            problems.append(f"{title!r} is not fixed in size for the compositor")
        if not fixed and largest != (0, 0) and (largest[0] <= least[0] or largest[1] <= least[1]):
            problems.append(f"{title!r} cannot be resized by the compositor")
    return problems


def check_stderr():
    with open("program-stderr.txt", encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    for line in lines:
        print("program stderr:", line)
    return [f"warning about positions: {line}" for line in lines if POSITION_WORDS.search(line)]


def run(program):
    asked = shown_window(program, "main", seconds=60)
    if asked is None:
        return ["the main window was never shown"]
    problems = check_buttons("main", asked, MAIN_BUTTONS) + check_main_drawing()
    send(program, "about")
    asked = shown_window(program, "about", seconds=30)
    if asked is None:
        problems.append("the about window was never shown")
    else:
        problems += check_buttons("about", asked, ABOUT_BUTTONS) + check_about_drawing()
    problems += check_size_limits()
    send(program, "close")
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        return problems + ["the program did not end when its main window was closed"]
    print(f"program ended with exit code {code}")
    if code != 0:
        problems.append(f"exit code {code}")
    return problems


def main():
    with open("program-stderr.txt", "wb") as stderr:
        program = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=stderr, bufsize=0)
        try:
            problems = run(program)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
    problems += check_stderr()
    for problem in problems:
        print("PROBLEM:", problem)
    print(f"artefacts in {os.getcwd()}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
