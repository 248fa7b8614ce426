"""Kills the game with SIGKILL at random moments, and checks that its store opens and holds the last completed save.

`vantor-dev autoplay --print-saves` plays, and tells of each save before it begins and after it is complete. A save that
the kill interrupts may be there or not, but only as a whole. Each process goes on from what the last one left.
"""

import argparse
import collections
import contextlib
import json
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KILLS_PER_FOLDER = 25  # Then a new one, so that the making of the database is hit too.
MOST_SAVES_BEFORE_KILL = 6


def require(holds, otherwise):
    if not holds:
        sys.exit(f"FAILED: {otherwise}")


def read_store(folder):
    """Reads a copy, so that recovering from the kill is left to the game."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        with contextlib.closing(sqlite3.connect(pathlib.Path(copy, "prefs.db"))) as database:
            require(database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "the store is damaged")
            if not database.execute("SELECT name FROM sqlite_master WHERE name = 'prefs'").fetchall():
                return {}
            return dict(database.execute("SELECT key, value FROM prefs"))


def play_until_killed(program, folder, chance, at_start_up):
    """Gives the events that the process printed in full."""
    command = [program, "autoplay", "--battles", "1000", "--rules", "tttttt", "--print-saves", "--data-dir", folder,
               "--seed", str(chance.randrange(1, 10**6))]
    with tempfile.TemporaryFile() as errors:
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors) as game:
            lines = []
            saves = 0 if at_start_up else chance.randint(1, MOST_SAVES_BEFORE_KILL)
            while saves > 0 and (line := game.stdout.readline()):
                lines.append(line)
                saves -= line.startswith(b'{"event":"saving"')
            # A save is over in less than a millisecond, so half the kills come at once.
            if at_start_up or chance.random() < 0.5:
                time.sleep(chance.uniform(0, 0.1))
            game.kill()
            lines += game.stdout.readlines()
        errors.seek(0)
        complaints = errors.read().decode(errors="replace")
    require(game.returncode == -signal.SIGKILL and not complaints, f"exit code {game.returncode}\n{complaints}")
    return [json.loads(line) for line in lines if line.endswith(b"\n")]


def check_kill(events, before, after):
    """Says where the kill fell."""
    if not events:
        require(after == before, "the store changed before the game had opened it")
        return "before the store was open"
    require(events[0]["store"] == before, "the game did not read what the store held")
    completed = [event["store"] for event in events if event["event"] != "saving"][-1]
    if events[-1]["event"] != "saving":
        require(after == completed, "the store is not the last completed save")
        return "between saves"
    require(after in (completed, events[-1]["store"]), "the store is neither the last save nor the interrupted one")
    return "in a save, which was " + ("rolled back" if after == completed else "committed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bin", type=pathlib.Path, help="the folder of vantor-dev")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    chance = random.Random(options.seed)
    tally = collections.Counter()
    with tempfile.TemporaryDirectory() as scratch:
        for kill in range(options.kills):
            folder = pathlib.Path(scratch, str(kill // KILLS_PER_FOLDER))
            fresh = not folder.exists()
            folder.mkdir(exist_ok=True)
            before = read_store(folder)
            events = play_until_killed(options.bin / "vantor-dev", folder, chance, fresh or chance.random() < 0.1)
            tally[check_kill(events, before, read_store(folder))] += 1
    for where, count in sorted(tally.items()):
        print(f"{count:>5} kills {where}")


if __name__ == "__main__":
    main()
