"""Reading, shaping, measuring and encoding sound. A sound is an array of floats at RATE: (frames,) or (frames, 2)."""

import subprocess

import numpy as np

RATE = 44100
SOX_RAW = ["-t", "raw", "-e", "floating-point", "-b", "32", "-L", "-r", str(RATE)]


def run(*command, stdin=None):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode()}")
    return result.stdout


def read(path, channels=1, effects=""):
    """Decodes a file, through a chain of SoX effects."""
    raw = run("sox", "-R", path, *SOX_RAW, "-c", channels, "-", *effects.split())
    samples = np.frombuffer(raw, "<f4").astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged sound's file unchanged.
    run("oggenc", "--quiet", "--raw", "--raw-chan", sound.ndim, "--raw-rate", RATE, "--serial", 1,
        "--quality", quality, "--output", path, "-", stdin=pcm)


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def filtered(sound, response):
    """Weights a mono sound's spectrum by response(hertz)."""
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(len(sound), 1 / RATE)), len(sound))


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=1)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max())


def loudness(sound):
    """The level of the loudest tenth of a second, in dB, weighted as the ear hears it: less bass, more treble."""
    window = frames(0.1)
    heard = filtered(np.pad(mono(sound), window),
                     lambda f: f**2 / (f**2 + 60**2) * (1 + 0.58 * f**2 / (f**2 + 1700**2)))
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, decibels):
    return sound * gain(decibels - loudness(sound))


def louder_than(sound, decibels):
    """The frames that come within so many dB of the peak."""
    return np.flatnonzero(np.abs(sound) > gain(peak(sound) + decibels))


def trimmed(sound):
    """Cuts the silence from both ends of a mono sound, and fades them so that neither clicks."""
    sound = sound[louder_than(sound, -46)[0]:louder_than(sound, -54)[-1]].copy()
    rise, fall = frames(0.001), frames(0.015)
    sound[:rise] *= np.linspace(0, 1, rise)
    sound[-fall:] *= np.linspace(1, 0, fall)
    return sound
