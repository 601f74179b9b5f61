"""The penguins that fool about beside the bear. They are scenery, so they stay quiet."""

from synth import *


@effect(-28)
def blink():
    return series(2, 0.12, lambda n: bubble(1100 + 200 * n, 0.06))


@effect(-23)
def glove():
    """A boxing glove on a spring."""
    return mix(0.5 * spring(0.35, [260, 520], 24), (0.14, thump(150)), (0.14, 0.7 * slap(1200)))


@effect(-26)
def lick():
    return mix(flutter(noise(0.26, [800, 1400, 3200], [0, 0.7, 1, 0], 8), 45, 0.5), (0.23, 0.5 * bubble(800, 0.05)))


@effect(-22)
def sneeze():
    return mix(0.4 * penguin(0.18, [600, 720], "aa"), (0.28, 0.55 * penguin(0.24, [680, 930], "aa")),
               (0.62, noise(0.2, [4500, 3000])), (0.68, penguin(0.2, [1150, 800, 600], "iuu")))


@effect(-23)
def fight():
    def blow(n):
        pitch = between(700, 1100)
        return mix(slap(between(1300, 2400)), (between(0.02, 0.06), 0.5 * penguin(0.09, [pitch, pitch * 0.8], "ea", growl=0.5)))
    return series(7, 0.15, blow)


@effect(-22)
def five():
    return mix(room(slap(1900), 0.3), (0.08, 0.45 * penguin(0.25, [760, 1100, 1050], "iei")))


@effect(-24)
def rate():
    """A judge holds up a score card."""
    return mix(0.6 * whoosh(0.14, [900, 2400]), (0.12, bell(1568)), (0.22, bell(2093)))
