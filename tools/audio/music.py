"""Plays the ABC scores in scores/ on General MIDI instruments."""

import tempfile
from pathlib import Path

from wave_tools import RATE, frames, read, run

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
THEME_SECONDS = 80  # 32 bars of four beats at 96 a minute


def perform(score, channels=1):
    with tempfile.TemporaryDirectory() as folder:
        midi, wav = Path(folder, "score.mid"), Path(folder, "score.wav")
        run("abc2midi", SCORES / f"{score}.abc", "-o", midi)
        run("fluidsynth", "-ni", "-g", 0.5, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.6",
            "-o", "synth.reverb.level=0.6", "-F", wav, SOUND_FONT, midi)
        return read(wav, channels, "highpass 45")


def theme():
    """The music. What still rings after the last bar is laid over the first, so that the loop has no seam."""
    sound = perform("theme", channels=2)
    loop, ringing = sound[:frames(THEME_SECONDS)], sound[frames(THEME_SECONDS):]
    loop[:len(ringing)] += ringing
    return loop
