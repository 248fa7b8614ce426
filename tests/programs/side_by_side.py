#!/usr/bin/python3
"""Measures the game against a bare window, side by side in one run under Xvfb.

Each program is launched RUNS times, the two in turn, each time on a fresh data folder. For each launch it takes the
seconds from exec to the first frame on screen (as the program logs it at its first swap), the peak resident memory
(VmHWM), and the processor time of all its threads over IDLE seconds once it has settled, as a share of one core. It
prints the median of each, and the game's ratio to the bare window. Where the game reaches the player's turn and can
write its frame times (--frame-times), it also gives the longest frame after the first one painted up to that turn, by
the wall clock with the driver's work and the swap.

  tests/programs/side_by_side.py build/release/bin                  # the first screen of a first launch
  tests/programs/side_by_side.py build/release/bin --state turn     # the table, waiting on the player's turn
  tests/programs/side_by_side.py build/release/bin --state popup    # the same, under the exit popup
  tests/programs/side_by_side.py build/release/bin --state settings # under the settings popup, which holds the battle
  tests/programs/side_by_side.py build/release/bin --state battle   # a battle played by clicks, 150 s of it

In the battle, from the player's first turn on, it clicks at random on the hand, the draw pile and the table, where
the popups have their buttons too, four times a second. The game's own record of its frames then gives the longest
frame after the first one painted and the 99th percentile, by the wall clock, with the moment of the longest and what
was on screen.

With --battle tests/programs/plus-two-battle.json, the turn and the popup are those of a saved battle, in which you must
answer a +2: the draw pile glows and your seat pulses, the busiest wait there is.

It needs Xvfb and, for the popups, xdotool.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import random
import signal
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

SCREEN = "1280x1024x24"
FIRST_FRAME = "first frame "
# The launch ends with the attribution report, ten seconds in.
SETTLE_SECONDS = 14
IDLE_SECONDS = 5
# After the popup is asked for, for its opening to end.
POPUP_SECONDS = 3
TURN_TIMEOUT = 60
# The settings button, in the window's pixels from its top left corner at 540 x 960.
SETTINGS_BUTTON = (40, 44)
# The values that the store holds while the battle waits on the player.
PLAYERS_TURN = ("Dispatcher", "_0")
# A point at 540 x 960 that both popups cover with their light board, and where the table shows its felt.
POPUP_BOARD = (400, 590)
# When the player has nothing to play, a hint asks for a draw and takes the click, and the popup does not open.
ATTEMPTS = 5
# The clicks of a battle, at 540 x 960: the row of the hand, and the draw pile.
BATTLE_SECONDS = 150
CLICKS_A_SECOND = 4
HAND_ROW = ((110, 435), 800)
DRAW_PILE = (129, 601)
# Below the buttons of the top bar, which open other screens.
TABLE = ((40, 500), (150, 900))


class Failure(Exception):
    """A launch that could not be measured."""


class Missed(Failure):
    """A launch in which the popup did not open, which is made again."""


def start_server():
    """Starts Xvfb on a free display, and gives it with its display name."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=[write],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return server, f":{number}"


def processor_seconds(pid):
    """User and system time of every thread of the process."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    raise Failure("no VmHWM")


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if (found := condition()) is not None:
            return found
        time.sleep(0.002)
    raise Failure(f"{what} did not happen within {seconds} s")


def frame_lines(frame_times):
    """Each frame's end and length, without the figures that the game writes when it quits."""
    lines = frame_times.read_text().splitlines()
    return [[float(field) for field in line.split()] for line in lines if line and not line.startswith("{")]


def recorded_figures(frame_times):
    """The figures of the frames after the first one on screen, as the game wrote them when it quit."""
    lines = frame_times.read_text().splitlines()
    if not lines or not lines[-1].startswith("{"):
        raise Failure("the game quit without its frame figures")
    return json.loads(lines[-1])


def longest_start_frame(frame_times, shown, turn):
    """The longest frame after the first one on screen, up to the turn, in milliseconds."""
    # The first of these is the first frame on screen, which logged that it was before it ended.
    return max([length for end, length in frame_lines(frame_times) if shown <= end <= turn][1:], default=None)


def battle_figures(frames):
    """The longest frame, the 99th percentile and the count of long frames, as the game recorded them."""
    return (frames["ms_max"], frames["ms_p99"], frames["long_frames"]) if frames else (None, None, None)


def describe_frames(frames):
    longest = "; ".join(f"{frame['ms']} ms at {frame['at_s']} s ({frame['on_screen']})" for frame in frames["longest"][:3])
    return (f"{frames['frames']} frames, p99 {frames['ms_p99']} ms, {frames['long_frames']} over 33 ms; "
            f"the longest: {longest}")


def play_by_clicks(environment, seconds, chance):
    """Clicks at random where a player would, in the window's pixels."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        kind = chance.random()
        if kind < 0.5:
            point = (chance.randint(*HAND_ROW[0]), HAND_ROW[1])
        elif kind < 0.7:
            point = DRAW_PILE
        else:
            point = tuple(chance.randint(*side) for side in TABLE)
        subprocess.run(["xdotool", "search", "--name", "Vantor", "mousemove", "--window", "%1", *map(str, point),
                        "click", "1"], env=environment, check=True)
        time.sleep(1 / CLICKS_A_SECOND)


def writes_frame_times(program):
    help_text = subprocess.run([str(program), "--help"], capture_output=True, text=True).stdout
    return "--frame-times" in help_text


def logged_first_frame(text):
    for line in text.splitlines():
        if FIRST_FRAME in line:
            return float(line.split(FIRST_FRAME)[1].split()[0])
    return None


def stored(store, key):
    try:
        with sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=1) as connection:
            row = connection.execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()
    except sqlite3.Error:
        return None
    return row[0] if row else None


def is_players_turn(store):
    state, unit = stored(store, "RoundInfoImpl.CurrentState"), stored(store, "RoundInfoImpl.CurrentPlayer")
    return True if (state, unit) == PLAYERS_TURN else None


def xlib():
    library = ctypes.CDLL(ctypes.util.find_library("X11"))
    library.XOpenDisplay.restype = ctypes.c_void_p
    library.XCloseDisplay.argtypes = [ctypes.c_void_p]
    library.XGetImage.restype = ctypes.POINTER(ctypes.c_int * 12)
    library.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2
    library.XGetImage.argtypes += [ctypes.c_ulong, ctypes.c_int]
    library.XDefaultRootWindow.restype = ctypes.c_ulong
    library.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    library.XGetPixel.restype = ctypes.c_ulong
    library.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    return library


def shows_popup(display, environment):
    """Whether the game's window shows a light board in its middle."""
    found = subprocess.run(["xdotool", "search", "--name", "Vantor"], env=environment, capture_output=True, text=True)
    if not found.stdout.split():
        return False
    library = xlib()
    connection = library.XOpenDisplay(display.encode())
    image = library.XGetImage(connection, int(found.stdout.split()[0]), *POPUP_BOARD, 1, 1, 0xFFFFFFFF, 2)
    pixel = library.XGetPixel(image, 0, 0)
    library.XCloseDisplay(connection)
    return all((pixel >> shift) & 0xFF > 200 for shift in (0, 8, 16))


def save_screen(display, file):
    """Writes what the X server shows as a PNG, with nothing but Xlib."""
    library = xlib()
    connection = library.XOpenDisplay(display.encode())
    width, height = (int(side) for side in SCREEN.split("x")[:2])
    image = library.XGetImage(connection, library.XDefaultRootWindow(connection), 0, 0, width, height, 0xFFFFFFFF, 2)
    # XImage: four ints (width, height, xoffset, format), then the pointer to the pixels.
    data = ctypes.cast(ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2], ctypes.POINTER(ctypes.c_ubyte))
    raw = ctypes.string_at(data, width * height * 4)
    rows = bytearray()
    for y in range(height):
        row, rgb = raw[y * width * 4 : (y + 1) * width * 4], bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb
    library.XCloseDisplay(connection)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    file.write_bytes(b"\x89PNG\r\n\x1a\n" + body)


def measure(program, arguments, display, state, battle, screenshot, chance):
    """Launches one program and gives its first frame, peak memory, idle processor time, longest start frame and, for
    the battle, the game's figures of its frames."""
    with tempfile.TemporaryDirectory() as scratch:
        data = Path(scratch)
        is_game = program.name == "vantor"
        if is_game and state != "first":
            values = {"AppInfoImpl.IsFirstAppLaunch": "False"} | (battle or {})
            with sqlite3.connect(data / "prefs.db") as store:
                store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
                store.executemany("INSERT INTO prefs VALUES(?, ?)", values.items())
        environment = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        environment.pop("WAYLAND_DISPLAY", None)
        command = [str(program), *arguments] + (["--data-dir", str(data)] if is_game else [])
        frame_times = data / "frames.txt" if is_game and writes_frame_times(program) else None
        if frame_times:
            command += ["--frame-times", str(frame_times)]
        output = data / "output.txt"
        with open(output, "w", encoding="utf-8") as sink:
            launched = time.monotonic()
            process = subprocess.Popen(command, stdout=sink, stderr=subprocess.STDOUT, env=environment)
        try:
            log = data / "vantor.log" if is_game else output
            shown = wait_for(lambda: log.exists() and logged_first_frame(log.read_text(errors="replace")) or None, 30,
                             "a first frame")
            start_frame = None
            if is_game and state != "first":
                wait_for(lambda: is_players_turn(data / "prefs.db"), TURN_TIMEOUT, "the player's turn")
                if frame_times:
                    start_frame = longest_start_frame(frame_times, shown, time.monotonic())
            time.sleep(max(launched + SETTLE_SECONDS - time.monotonic(), 0))
            if is_game and state == "battle":
                play_by_clicks(environment, BATTLE_SECONDS, chance)
            if is_game and state == "popup":
                subprocess.run(["xdotool", "key", "Escape"], env=environment, check=True)
            if is_game and state == "settings":
                x, y = SETTINGS_BUTTON
                subprocess.run(["xdotool", "search", "--name", "Vantor", "mousemove", "--window", "%1", str(x), str(y),
                                "click", "1"], env=environment, check=True)
            if is_game and state in ("popup", "settings"):
                time.sleep(POPUP_SECONDS)
                if not shows_popup(display, environment):
                    raise Missed(f"the {state} popup did not open")
            before, started = processor_seconds(process.pid), time.monotonic()
            time.sleep(IDLE_SECONDS)
            used, lasted = processor_seconds(process.pid) - before, time.monotonic() - started
            figures = (shown - launched, peak_resident_mb(process.pid), 100 * used / lasted, start_frame)
            if screenshot:
                save_screen(display, screenshot)
        finally:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        complaints = [line for line in output.read_text(errors="replace").splitlines() if FIRST_FRAME not in line]
        if complaints:
            raise Failure(f"{program.name} said: {complaints[0]}")
        return figures + (recorded_figures(frame_times) if is_game and state == "battle" and frame_times else None,)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin", type=Path, help="the folder of vantor and bare-window, such as build/release/bin")
    parser.add_argument("--against", type=Path, help="a second folder of vantor, measured in the same run")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--state", choices=["first", "turn", "popup", "settings", "battle"], default="first")
    parser.add_argument("--battle", type=Path, help="a JSON file of the stored values of a battle to resume")
    parser.add_argument("--screenshots", type=Path, help="a folder for what the screen showed at each measurement")
    parser.add_argument("--verbose", action="store_true", help="print every launch's figures")
    arguments = parser.parse_args()

    programs = {"bare window": arguments.bin / "bare-window", "vantor": arguments.bin / "vantor"}
    if arguments.against:
        programs["vantor (" + str(arguments.against) + ")"] = arguments.against / "vantor"
    if arguments.screenshots:
        arguments.screenshots.mkdir(parents=True, exist_ok=True)
    battle = json.loads(arguments.battle.read_text(encoding="utf-8")) if arguments.battle else None
    server, display = start_server()
    results = {name: [] for name in programs}
    try:
        for run in range(arguments.runs):
            for name, program in programs.items():
                slug = {"bare window": "bare", "vantor": "vantor"}.get(name, "against")
                screenshot = None
                if arguments.screenshots:
                    screenshot = arguments.screenshots / f"{slug}-{arguments.state}-{run + 1}.png"
                for attempt in range(ATTEMPTS):
                    try:
                        options = ["--size", arguments.size]
                        # Each program gets the same clicks in a run.
                        chance = random.Random(run)
                        figures = measure(program, options, display, arguments.state, battle, screenshot, chance)
                        break
                    except Missed as missed:
                        if attempt == ATTEMPTS - 1:
                            raise
                        if arguments.verbose:
                            print(f"{name}, run {run + 1}: {missed}, so again", flush=True)
                *figures, frames = figures
                results[name].append((*figures, *battle_figures(frames)))
                if arguments.verbose:
                    first, memory, idle, start = figures
                    start_text = f", longest start frame {start:.1f} ms" if start is not None else ""
                    print(f"{name}, run {run + 1}: {first:.3f} s, {memory:.0f} MB, {idle:.0f} %{start_text}", flush=True)
                if frames:
                    print(f"{name}, run {run + 1}: {describe_frames(frames)}", flush=True)
    except Failure as failure:
        sys.exit(f"side_by_side: {failure}")
    finally:
        server.terminate()
        server.wait()

    def median(figure):
        known = [value for value in figure if value is not None]
        return statistics.median(known) if known else None

    medians = {name: [median(figure) for figure in zip(*runs)] for name, runs in results.items()}
    base = medians["bare window"]
    print(f"{arguments.size}, {arguments.state} screen, median of {arguments.runs} launches:")
    print("| | first painted frame | peak resident memory | processor while idle | longest start frame "
          "| longest frame | p99 frame | frames over 33 ms |")
    def ms(figure):
        return f"{figure:.1f} ms" if figure is not None else "—"

    for name, (first, memory, idle, start, longest, p99, long_frames) in medians.items():
        print(
            f"| {name} | {first:.3f} s ({first / base[0]:.2f}×) | {memory:.0f} MB ({memory / base[1]:.2f}×) "
            f"| {idle:.0f} % ({idle / base[2]:.1f}×) | {ms(start)} | {ms(longest)} | {ms(p99)} "
            f"| {long_frames if long_frames is not None else '—'} |"
        )


if __name__ == "__main__":
    main()
