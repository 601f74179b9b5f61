"""The instruments that effect recipes are written with.

Times are seconds and pitches hertz. A "curve" is a number, or a list of values spread evenly over the
sound's length. Every instrument returns mono samples that peak at 1.
"""

import math
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

import score
from signals import RATE, band_passed, faded, padded, samples

PROGRAMS = {"celesta": 8, "glockenspiel": 9, "music box": 10, "marimba": 12, "xylophone": 13, "organ": 17,
            "accordion": 21, "slap bass": 36, "pizzicato": 45, "harp": 46, "timpani": 47, "trumpet": 56,
            "trombone": 57, "tuba": 58, "muted trumpet": 59, "brass": 61, "saxophone": 65, "square": 80,
            "banjo": 105, "kalimba": 108, "steel drum": 114}
DRUMS = {"F": 36, "c": 38, "d": 39, "g": 42, "b": 49, "A": 64, "B": 63}
FORMANTS = {"a": (800, 1250, 2700), "e": (520, 1900, 2600), "i": (310, 2300, 3000), "o": (480, 850, 2600),
            "u": (320, 720, 2400), "m": (250, 1000, 2200)}

_random = np.random.default_rng(0)


@dataclass
class Effect:
    """One file to render."""

    name: str
    loudness: float
    loop: float
    recipe: Callable
    arguments: tuple

    def make(self):
        global _random
        _random = np.random.default_rng(zlib.crc32(self.name.encode()))
        return self.recipe(*self.arguments)


EFFECTS = []


def effect(loudness, variants=(), loop=0):
    """Marks the recipe of the sound key it is named after.

    Each of `variants` is handed to the recipe and gives a file KEY-1, KEY-2 and so on. `loop` is the
    period of a sound that repeats.
    """
    def register(recipe):
        takes = [(f"{recipe.__name__}-{n}", (variant,)) for n, variant in enumerate(variants, 1)]
        for name, arguments in takes or [(recipe.__name__, ())]:
            EFFECTS.append(Effect(name, loudness, loop, recipe, arguments))
        return recipe
    return register


def _times(seconds):
    return np.arange(samples(seconds)) / RATE


def _curve(values, seconds):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def _pitches(pitch, seconds, vibrato=(0, 0)):
    rate, semitones = vibrato
    wobble = semitones / 12 * np.sin(2 * np.pi * rate * _times(seconds))
    return 2 ** (_curve(np.log2(pitch), seconds) + wobble)


def _phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def _shaped(sound, shape):
    """Applies a volume curve; None is the decay of something struck."""
    volume = np.exp(np.linspace(0, -6, len(sound))) if shape is None else _curve(shape, len(sound) / RATE)
    sound = faded(sound * volume, 0.001, 0.004)
    return sound / np.abs(sound).max()


def between(low, high):
    """A random number, the same on every run."""
    return _random.uniform(low, high)


def mix(*layers):
    """Sums layers, each a sound or (start time, sound)."""
    layers = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        result[samples(start):samples(start) + len(sound)] += sound
    return result


def series(count, interval, make):
    """`make(index)` at a steady pace."""
    return mix(*((index * interval, make(index)) for index in range(count)))


def scatter(count, seconds, make):
    """`make()` at random moments, thinning out and growing quieter like falling debris."""
    moments = [((index + between(0, 0.8)) / count) ** 1.4 for index in range(count)]
    return _shaped(mix(*((at * seconds, make() * (1 - 0.75 * at) * between(0.6, 1)) for at in moments)), 1)


def flutter(sound, rate, depth=1):
    """Chops the sound `rate` (a curve) times a second."""
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(_phase(_curve(rate, len(sound) / RATE)))))


def room(sound, seconds=0.6, wet=0.25):
    impulse = band_passed(_random.standard_normal(samples(seconds)), 400, 6000) * np.exp(-7 * _times(seconds) / seconds)
    size = len(sound) + len(impulse)
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(impulse / np.linalg.norm(impulse), size), size)
    return padded(sound, size) + wet * echo


def tone(seconds, pitch, shape=None, harmonics=(1,), vibrato=(0, 0)):
    """A gliding note; `vibrato` is (rate, semitones)."""
    phase = _phase(_pitches(pitch, seconds, vibrato))
    return _shaped(sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1)), shape)


def noise(seconds, pitch, shape=None, focus=1.5):
    """Noise around a gliding pitch: a hiss at focus 1, a whistle at 20."""
    steps = 2 * np.sin(np.pi * _pitches(pitch, seconds) / (2 * RATE))
    low = band = 0.0
    result = []
    for step, white in zip(steps.tolist(), _random.standard_normal(len(steps)).tolist()):
        for _ in range(2):  # Two half steps keep the filter stable at high pitches.
            low += step * band
            band += step * (white - low - band / focus)
        result.append(band / math.sqrt(step))
    return _shaped(band_passed(np.array(result), 40, min(3 * np.max(pitch), 11000)), shape)


def voice(seconds, pitch, vowels, size, shape=(0, 1, 1, 0.9, 0.6, 0), growl=0, vibrato=(7, 0.25)):
    """A throat gliding through `vowels`; `size` scales it, 1 being a person's."""
    drift = 1 + (0.008 + 0.03 * growl) * _curve(_random.standard_normal(int(seconds * 120) + 2), seconds)
    pitches = _pitches(pitch, seconds, vibrato) * drift
    phase = _phase(pitches)
    formants = [_curve([FORMANTS[vowel][n] / size for vowel in vowels], seconds) for n in range(3)]
    sound = np.zeros(len(phase))
    for n in range(1, int(7000 / pitches.min()) + 1):
        partial = n * pitches
        resonance = sum(level / (1 + ((partial - centre) / (60 + 0.12 * centre)) ** 2)
                        for level, centre in zip((1, 0.7, 0.3), formants))
        sound += (resonance + 0.3 / n**2) / n**0.5 * np.clip((8000 - partial) / 2000, 0, 1) * np.sin(n * phase)
    sound *= 1 + growl * np.sin(phase / 3)
    breath = noise(seconds, 1800 / size, 1)
    return _shaped(sound / np.abs(sound).max() + 0.06 * breath, shape)


def penguin(seconds, pitch, vowels, **manner):
    return voice(seconds, pitch, vowels, 0.68, **{"growl": 0.15, **manner})


def bear(seconds, pitch, vowels, **manner):
    return voice(seconds, pitch, vowels, 1.2, **{"growl": 0.6, **manner})


def struck(seconds, pitch, overtones):
    """A hit object with `overtones` as (ratio, level); the higher ones die first."""
    return _shaped(mix(*(level * tone(seconds / ratio**0.6, pitch * ratio)
                         for ratio, level in overtones if pitch * ratio < 14000)), 1)


def bell(pitch, seconds=0.6):
    return struck(seconds, pitch, [(1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.06)])


def wood(pitch, seconds=0.1):
    return struck(seconds, pitch, [(1, 1), (2.57, 0.5), (4.1, 0.25)])


def metal(pitch, seconds=0.3):
    return struck(seconds, pitch, [(1, 1), (1.47, 0.7), (2.09, 0.5), (2.56, 0.35), (3.39, 0.2)])


def thump(pitch, seconds=0.2):
    """A soft blow, with overtones so that a small speaker shows it too."""
    return tone(seconds, [pitch * 2.2, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.6], harmonics=(1, 0.35, 0.15))


def bubble(pitch, seconds=0.08):
    return tone(seconds, [pitch, pitch * 1.9, pitch * 2.4])


def whoosh(seconds, pitch, focus=2.5):
    return noise(seconds, pitch, [0, 0.35, 1, 0.55, 0.15, 0], focus)


def slap(pitch=1800):
    return noise(0.09, [pitch * 1.4, pitch * 0.7], focus=1)


def crunch(seconds, pitch):
    """Snow under a foot."""
    return scatter(int(seconds * 130), seconds, lambda: noise(0.025, pitch * between(0.6, 1.6)))


def spring(seconds, pitch, rate=17):
    return tone(seconds, pitch, [1, 0.7, 0.4, 0.2, 0.07, 0], (1, 0.5, 0.3, 0.15, 0.08), (rate, 2.2))


def coins(count, seconds):
    return scatter(count, seconds, lambda: metal(between(2100, 3400), 0.22))


def sparkle(count, seconds):
    """Tiny bells on the pentatonic scale, so that they agree with the music."""
    return scatter(count, seconds, lambda: bell(_random.choice([2093, 2349, 2637, 3136, 3520, 4186]), 0.35))


def play(instrument, notes, tempo=150):
    """ABC `notes` (C major, sixteenths) on one of PROGRAMS, or on "drums" with the letters of DRUMS."""
    if instrument == "drums":
        setup = ["channel 10"] + [f"drummap {letter} {key}" for letter, key in DRUMS.items()]
    else:
        setup = [f"program {PROGRAMS[instrument]}"]
    lines = ["X:1", "M:none", "L:1/16", f"Q:1/4={tempo}", "K:C", *(f"%%MIDI {line}" for line in setup), notes + " z16"]
    sound = score.perform("\n".join(lines) + "\n", reverb=False).mean(axis=1)
    # Harps and bells would ring for seconds: damp them once the phrase is over.
    over = np.flatnonzero(np.abs(sound) > 0.4 * np.abs(sound).max())[-1]
    return _shaped(faded(padded(sound, over + samples(0.9)), 0.001, 0.8), 1)
