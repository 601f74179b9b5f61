"""Sample arrays: files, filters, loudness and mastering. Mono is shape (n,), stereo (n, 2)."""

import subprocess

import numpy as np

RATE = 44100
PCM = ["-t", "raw", "-e", "floating-point", "-b", "32"]


def samples(seconds):
    return round(seconds * RATE)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def gain(level):
    return 10 ** (level / 20)


def scaled(sound, factors):
    """The sound times one factor per frame, whatever its channel count."""
    return (sound.T * factors).T


def padded(sound, length):
    """The sound cut or filled with silence to `length` frames."""
    result = np.zeros((length,) + sound.shape[1:])
    result[: len(sound)] = sound[:length]
    return result


def faded(sound, fade_in, fade_out):
    frames = np.arange(len(sound))
    ramp = np.minimum(frames / samples(fade_in), frames[::-1] / samples(fade_out))
    return scaled(sound, np.minimum(ramp, 1))


def folded(sound, length):
    """A loop of `length` frames: whatever rings on past the end sounds over the beginning."""
    turns = -(-len(sound) // length)
    return padded(sound, turns * length).reshape((turns, length) + sound.shape[1:]).sum(axis=0)


def filtered(sound, response):
    """Applies `response(frequencies) -> gains`."""
    size = 1 << (len(sound) + RATE // 4).bit_length()
    gains = response(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3))
    return np.fft.irfft(scaled(np.fft.rfft(sound, size, axis=0), gains), size, axis=0)[: len(sound)]


def band_passed(sound, low, high, order=2):
    return filtered(sound, lambda f: ((1 + (low / f) ** (2 * order)) * (1 + (f / high) ** (2 * order))) ** -0.5)


def window_powers(sound, seconds):
    """Power in overlapping windows, weighted like the ear (close to the K curve of ITU-R BS.1770).

    Mono counts twice, as it comes out of both speakers.
    """
    weighted = filtered(sound, lambda f: f**2 / (f**2 + 38**2) * np.sqrt(1 + 1.5 / (1 + (1500 / f) ** 4)))
    power = 2 * weighted**2 if sound.ndim == 1 else (weighted**2).sum(axis=1)
    size = samples(seconds)
    total = np.cumsum(np.pad(power, (1, size)))
    return ((total[size:] - total[:-size]) / size)[:: size // 8]


def average_loudness(sound):
    """The loudness of music in LUFS, leaving out its rests."""
    powers = window_powers(sound, 0.4)
    return 10 * np.log10(powers[powers > powers.max() / 30].mean()) - 0.7


def burst_loudness(sound):
    """The loudness of an effect in LUFS: that of its loudest fifth of a second."""
    return 10 * np.log10(window_powers(sound, 0.2).max()) - 0.7


def limited(sound, ceiling):
    """Ducks the sound smoothly around each peak above `ceiling` dB."""
    block = 128
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    peaks = padded(peaks, -(-len(peaks) // block) * block).reshape(-1, block).max(axis=1)
    allowed = np.pad(np.minimum(1, gain(ceiling) / np.maximum(peaks, 1e-9)), 3, mode="edge")
    held = np.lib.stride_tricks.sliding_window_view(allowed, 5).min(axis=1)
    smooth = np.convolve(held, np.ones(3) / 3, "valid")
    return scaled(sound, np.interp(np.arange(len(sound)), (np.arange(len(smooth)) + 0.5) * block, smooth))


def write_ogg(path, sound, quality):
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # The stream's serial number is random unless given, and would change every file on every run.
    command = ["oggenc", "-Q", "-r", "-C", str(sound.ndim), "-R", str(RATE), "-q", str(quality), "--serial", "1"]
    subprocess.run(command + ["-o", path, "-"], input=pcm, check=True)


def read_ogg(path):
    channels = int(subprocess.check_output(["soxi", "-c", path]))
    sound = np.frombuffer(subprocess.check_output(["sox", path, *PCM, "-"]), "<f4").astype(float)
    return sound if channels == 1 else sound.reshape(-1, channels)
