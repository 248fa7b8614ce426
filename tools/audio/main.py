"""Renders the music, the effects and the spoken words with their tables, and measures the encoded clips."""

import argparse
import json
import sys
from pathlib import Path

import numpy as np

import music
import words
from effects import EFFECTS
from wave_tools import RATE, frames, levelled, louder_than, loudness, peak, read, trimmed, write_ogg

ASSETS = Path(__file__).resolve().parents[2] / "assets"
THEME = "music/theme"
MUSIC_VOLUME = 0.45
WORD_VOLUME = 1.0

LOUDNESS = -17  # dB, of every clip
LOUDNESS_TOLERANCE = 1
HIGHEST_PEAK = -1
LONGEST_LEAD_IN = 0.02  # seconds


def path_of(clip):
    return ASSETS / "audio" / f"{clip}.ogg"


def write_clip(clip, sound, quality):
    write_ogg(path_of(clip), levelled(sound, LOUDNESS), quality)


def write_table(key, rows):
    path = ASSETS / "config" / f"{key}.json"
    path.parent.mkdir(exist_ok=True)
    lines = ",\n".join(f"    {json.dumps(row)}" for row in rows)
    path.write_text(f'{{\n  "soundItems": [\n{lines}\n  ]\n}}\n')


def render_music_and_effects():
    write_clip(THEME, music.theme(), quality=6)
    rows = [{"soundType": "BGM", "clip": THEME, "volume": MUSIC_VOLUME}]
    for member, name, make, volume in EFFECTS:
        clip = f"effect/{name}"
        write_clip(clip, trimmed(make()), quality=4)
        rows.append({"soundType": member, "clip": clip, "volume": volume})
    write_table("SoundConfig", rows)


def render_words(language):
    rows = []
    for (member, name), phrase in zip(words.WORDS, words.phrases(language), strict=True):
        clips = {voice: f"word/{language}/{voice}/{name}" for voice in words.VOICES}
        for voice, clip in clips.items():
            write_clip(clip, trimmed(words.speak(language, voice, phrase)), quality=2)
        rows.append({"soundType": member, "manClip": clips["man"], "womanClip": clips["woman"], "volume": WORD_VOLUME})
    write_table(f"WordSoundConfig_{language}", rows)


def faults(sound, loops):
    if peak(sound) > HIGHEST_PEAK:
        yield f"peaks at {peak(sound):.1f} dB"
    if abs(loudness(sound) - LOUDNESS) > LOUDNESS_TOLERANCE:
        yield f"is {loudness(sound):.1f} dB loud"
    lead_in = louder_than(sound if sound.ndim == 1 else sound[:, 0], -40)[0] / RATE
    if lead_in > LONGEST_LEAD_IN:
        yield f"starts after {lead_in * 1000:.0f} ms"
    if loops:
        # The step from the last frame to the first may not be the largest one around, in either channel.
        around = frames(0.01)
        steps = np.abs(np.diff(np.concatenate([sound[-around:], sound[:around]]), axis=0))
        if around - 1 in steps.argmax(axis=0):
            yield "clicks at the seam"


def measure():
    """Prints what is wrong with the clips as the game will decode them; true when nothing is."""
    paths = sorted((ASSETS / "audio").rglob("*.ogg"))
    report = []
    for path in paths:
        loops = path == path_of(THEME)
        report += [f"{path.relative_to(ASSETS)} {fault}" for fault in faults(read(path, 2 if loops else 1), loops)]
    print(*report, f"{len(paths)} clips, {len(report)} faults", sep="\n")
    return not report


def main():
    parser = argparse.ArgumentParser(prog="make-audio", description=__doc__)
    parser.add_argument("--check", action="store_true", help="only measure the clips that are there")
    if not parser.parse_args().check:
        render_music_and_effects()
        for language in words.PHRASES:
            render_words(language)
    return 0 if measure() else 1


if __name__ == "__main__":
    sys.exit(main())
