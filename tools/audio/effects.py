"""The sound effects: paper, wood and small bells. Pitched ones keep to the music's key of F, so that they never clash."""

import numpy as np

from music import perform
from wave_tools import RATE, filtered, frames

SEMITONES_FROM_A = {"C": -9, "D": -7, "F": -4, "G": -2, "A": 0}


def hertz(note):
    return 440 * 2 ** (SEMITONES_FROM_A[note[0]] / 12 + int(note[1]) - 4)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def mix(*layers):
    """Adds up layers of (start in seconds, level, sound)."""
    total = np.zeros(max(frames(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[frames(start):frames(start) + len(sound)] += level * sound
    return total


def struck(decay, attack=0.002):
    """The envelope of something hit, which falls to a third in `decay` seconds."""
    t = timeline(decay * 8)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def noise(envelope, low, high, seed=0):
    white = np.random.RandomState(seed).standard_normal(len(envelope))
    band = filtered(white, lambda f: f**2 / (f**2 + low**2) / (1 + (f / high) ** 4))
    return envelope * band / (3 * band.std())


def glide(start, end, decay):
    """A struck tone that slides from one frequency to another."""
    envelope = struck(decay)
    frequency = end + (start - end) * np.exp(-np.arange(len(envelope)) / frames(decay))
    return envelope * np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def bar(note, decay, partials):
    """A struck bar with partials of (frequency ratio, level); the higher ones die sooner."""
    base = hertz(note)
    return mix(*((0, level, glide(base * ratio, base * ratio, decay / ratio)) for ratio, level in partials))


def wood(note, decay=0.07):
    return bar(note, decay, [(1, 1), (2, 0.12), (4, 0.3)])


def bell(note, decay=0.16):
    return bar(note, decay, [(1, 1), (2, 0.3), (3, 0.12), (4.2, 0.06)])


def melody(instrument, notes, step):
    return mix(*((i * step, 1, instrument(note)) for i, note in enumerate(notes.split())))


def swish(seconds, low, high, seed=0):
    """Something light moving through the air or over the felt."""
    return noise(np.sin(np.pi * np.linspace(0, 1, frames(seconds)) ** 0.55) ** 1.5, low, high, seed)


def flick(seed):
    """One card snapping off the deck."""
    return mix((0, 1, noise(struck(0.011), 900, 5000, seed)), (0, 0.25, glide(420, 260, 0.012)))


def in_room(sound, decay=0.12):
    echo = noise(struck(decay, attack=0.02), 300, 4500)
    size = len(sound) + len(echo)
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo / np.linalg.norm(echo), size), size)
    return mix((0, 1, sound), (0.012, 0.13, wet))


def click():
    return mix((0, 1, glide(950, hertz("F5"), 0.02)), (0, 0.25, noise(struck(0.004), 1500, 5000)))


def draw_card():
    return mix((0, 0.7, flick(1)), (0.005, 0.7, swish(0.22, 1200, 4500)))


def play_card():
    return mix((0, 0.35, swish(0.11, 800, 3500)), (0.08, 1, noise(struck(0.02), 350, 3200)),
               (0.08, 0.55, glide(260, 140, 0.028)))


def deal():
    """Lasts as long as the 28 cards take to fly."""
    return mix(*((0.04 * i, 1 - 0.025 * i - 0.2 * (i % 2), flick(i)) for i in range(14)),
               (0, 0.1, swish(0.65, 900, 3500)))


def next_turn():
    """Follows every play, so it is one soft knock."""
    return in_room(mix((0, 1, wood("C5", 0.045)), (0, 0.4, wood("F4", 0.05))), decay=0.07)


def sea_wave():
    """A low swell, and the hiss of its foam running up the sand."""
    t = timeline(4.2)
    swell = np.interp(t, [0, 0.02, 0.5, 1.1, 1.8, 3, 4.2], [0, 0.2, 0.45, 1, 0.6, 0.18, 0])
    foam = np.interp(t, [0, 0.8, 1.5, 2.4, 4.2], [0, 0.1, 1, 0.65, 0]) ** 1.5
    return noise(swell, 90, 700, seed=1) + 0.4 * noise(foam, 900, 3800, seed=2)


def punch():
    return in_room(mix((0, 1, glide(240, 65, 0.075)), (0, 0.9, noise(struck(0.04), 180, 1600)),
                       (0, 0.4, noise(struck(0.01), 1200, 5000))), decay=0.08)


def last_card():
    return in_room(mix((0, 0.8, melody(bell, "C6 G5 C6", 0.09)), (0.27, 1, bell("F6", 0.22)), (0.27, 0.5, bell("F5", 0.25))))


def hint():
    return in_room(melody(bell, "A5 D6", 0.1))


def colour_choice():
    """One note for each colour of the wheel."""
    return in_room(mix((0, 1, melody(wood, "F5 A5 C6 F6", 0.05)), (0.15, 0.4, bell("F6"))))


def skip():
    return in_room(mix((0, 0.5, swish(0.22, 900, 4000)), (0, 1, glide(330, hertz("A5"), 0.035)),
                       (0.11, 1, glide(260, hertz("D5"), 0.05))))


def reverse():
    """Up, and back down again."""
    return in_room(mix((0, 1, melody(lambda note: wood(note, 0.045), "F4 C5 F5 A5 F5 C5 F4", 0.045)),
                       (0, 0.4, swish(0.18, 600, 2500)), (0.16, 0.4, swish(0.22, 1200, 4000))))


def score_tick():
    """Repeats every 0.15 s while a hand is counted."""
    return mix((0, 1, bell("C6", 0.035)), (0, 0.3, flick(2)))


def plus_two():
    return in_room(mix((0, 1, wood("D4", 0.09)), (0, 0.7, wood("A4")), (0, 0.6, flick(3)),
                       (0.14, 1, wood("G4", 0.12)), (0.14, 0.7, wood("D5", 0.1)), (0.14, 0.6, flick(4))))


def plus_stack():
    return in_room(mix((0, 0.8, glide(170, hertz("D3"), 0.1)), (0, 0.8, melody(wood, "D4 F4 A4 C5 D5 F5", 0.06)),
                       (0, 0.25, swish(0.5, 700, 3500)), (0.36, 0.8, bell("A5", 0.22)), (0.36, 0.6, bell("D5", 0.25))))


def round_grade():
    return in_room(mix((0, 0.6, melody(bell, "F4 A4 C5 D5 F5 G5 A5", 0.055)),
                       *((0.42, 0.55, bell(note, 0.3)) for note in ("F5", "A5", "C6"))), decay=0.2)


def star():
    """Five of these follow one another, 0.2 s apart."""
    return in_room(melody(lambda note: bell(note, 0.06), "C6 F6", 0.045), decay=0.07)


# In the order of ESoundType, after the music: (member, clip, maker, volume).
# The clips are equally loud; the volume sets what is heard often further back.
EFFECTS = [
    ("UI", "click", click, 0.55),
    ("DrawCard", "draw-card", draw_card, 0.65),
    ("PlayCard", "play-card", play_card, 0.8),
    ("SwitchUnit", "switch-unit", next_turn, 0.35),
    ("SeaWave", "sea-wave", sea_wave, 0.2),
    ("PunchEffect", "punch", punch, 1.0),
    ("LastOneEffect", "last-card", last_card, 0.65),
    ("AwardRibbon", "podium", lambda: perform("podium"), 1.0),
    ("Hint", "hint", hint, 0.6),
    ("CustomSuit", "colour-choice", colour_choice, 0.6),
    ("PassPlaySound", "skip", skip, 0.55),
    ("FlipPlaySound", "reverse", reverse, 0.55),
    ("ScoreCollectSound", "score-tick", score_tick, 0.5),
    ("DealCard", "deal", deal, 0.7),
    ("Plus2PlaySound", "plus-two", plus_two, 0.8),
    ("PlusAccumulate", "plus-stack", plus_stack, 0.8),
    ("ExpCollectAnim", "round-grade", round_grade, 0.85),
    ("CollectStar", "star", star, 0.5),
    ("LevelUp", "level-up", lambda: perform("level-up"), 1.0),
]
