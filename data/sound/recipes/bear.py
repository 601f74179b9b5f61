"""The bear: the throw, and what it does while it waits."""

from synth import *


@effect(-19)
def donk():
    return mix(wood(390, 0.25), 0.6 * thump(160), (0.03, 0.3 * spring(0.35, [390, 350])))


@effect(-21, variants=[105, 118])
def pushing(pitch):
    """Straining at full pull."""
    return bear(0.9, [pitch, pitch * 1.2, pitch * 1.3, pitch * 1.45], "mmue", vibrato=(11, 0.6))


@effect(-25, variants=[1, 1.15])
def swings_3(pitch):
    """Winding up."""
    return series(3, 0.24, lambda n: whoosh(0.26, [350 * pitch, (850 + 150 * n) * pitch, 400], 3.5) * (0.6 + 0.2 * n))


@effect(-20)
def take_pinguin():
    return mix(0.6 * whoosh(0.18, [500, 1500]), (0.1, bubble(300, 0.12)), (0.08, 0.6 * bear(0.18, [130, 165], "mu")))


@effect(-16, variants=[135, 150, 168])
def throw(pitch):
    """A grunt, and a slide whistle that follows the penguin up."""
    return mix(bear(0.3, [pitch, pitch * 1.4, pitch * 1.2, pitch * 0.85], "uaa"), 0.5 * thump(110),
               (0.08, 0.25 * tone(0.5, [520, 1200, 1750], [0, 1, 0.7, 0], (1, 0.1))))


@effect(-21, variants=[1, 1.2])
def whoosh_swish_high_fast(pitch):
    return whoosh(0.17, [1400 * pitch, 4200 * pitch, 2400])


@effect(-20, variants=[0.85, 1, 1.2])
def whoosh_swish_small(pitch):
    return whoosh(0.3, [500 * pitch, 2100 * pitch, 1100 * pitch])


@effect(-24)
def bear_scratch():
    return series(6, 0.16, lambda n: flutter(whoosh(0.14, [1500, 2600] if n % 2 else [2400, 1300]), 85, 0.7))


@effect(-19)
def hulk():
    """Flexing and roaring."""
    return room(mix(bear(1, [95, 150, 160, 140, 85], "moaaau", growl=0.9), 0.5 * thump(80, 0.35)))


@effect(-22)
def icecream():
    """Two licks and a contented hum."""
    return mix(series(2, 0.32, lambda n: noise(0.2, [700, 1200, 2800], [0, 0.6, 1, 0], 7)),
               (0.7, 0.6 * bear(0.55, [130, 175, 160, 115], "mm", growl=0.1)))


@effect(-23)
def robot():
    def servo(n):
        pitch = (180, 260, 210, 300)[n]
        return mix(tone(0.2, [pitch, pitch * 1.5, pitch * 1.5], [0, 1, 1, 0.8], (1, 0.2, 0.8, 0.2, 0.6, 0, 0.4)),
                   (0.2, metal(900, 0.07)))
    return mix(series(4, 0.32, servo), (1.3, play("square", "c'g.c''", 170)))


@effect(-21)
def selfie():
    shutter = mix(noise(0.03, 3500), 0.5 * wood(1400, 0.03), (0.08, noise(0.05, 2300)), (0.08, 0.5 * wood(900, 0.04)))
    return mix(0.2 * tone(0.07, 2093, 1), (0.16, shutter), (0.26, 0.2 * sparkle(3, 0.15)))


@effect(-21)
def dumbbel():
    return mix(bear(0.45, [100, 125, 150], "mue"), (0.5, 0.7 * metal(520, 0.45)), (0.5, 0.6 * thump(110)))


# The dances play over the menu theme, so they share its tempo and keep to notes that fit any of its bars.
def dance(instrument, notes, beat):
    return mix(play(instrument, notes, 120), 0.7 * play("drums", beat, 120))


@effect(-23)
def back_pack_NEW():
    """Arms swinging from side to side."""
    return series(6, 0.25, lambda n: mix(whoosh(0.2, [700, 1900] if n % 2 else [1700, 600]), (0.1, 0.3 * wood(660 if n % 2 else 523))))


@effect(-23)
def bear_dance_1():
    return dance("slap bass", "C,2zC, G,2A,C z2A,G, C,2", "F2g2d2g2 F2F2d2")


@effect(-23)
def bear_dance_2():
    return dance("steel drum", "c2eg z2e2 a2ge c2", "A2BB z2B2 A2BB A2")


@effect(-23)
def bear_dance_3():
    return dance("accordion", ".G2.[ce]2 .G2.[ce]2 GAcd .[ce]2", "F2c2F2c2 F2c2F2")


@effect(-23)
def bear_dance_4():
    return dance("organ", ".[EA]2z.[EA] z2.[Gc]2 z2GA .[Ec]2", "F2gFd2g2 F2gFd2")


@effect(-23)
def bear_hootenanny_2():
    return dance("banjo", "CEGc AGEG cdec G2c2", "F2d2F2d2 F2d2F2d2")


@effect(-22)
def bear_hype():
    return series(4, 0.5, lambda n: mix(thump(100), (0.02, 0.7 * bear(0.2, [150 + 15 * n, 190 + 15 * n, 140], "eei")), (0.25, 0.6 * slap())))


@effect(-23)
def bear_zandrelo():
    return dance("saxophone", ".A2.G.E z2G2 .c2.A.G .c2", "F2B2dA2B F2B2d2")


@effect(-23)
def bear_take_the_l():
    """A cheeky hop from foot to foot."""
    return dance("tuba", ".C,2z2 .G,,2z2 .C,2.G,,2 .C,2", "F2B2F2A2 F2B2d2")


@effect(-20)
def bear_dab():
    """Striking a pose."""
    return mix(0.7 * whoosh(0.16, [700, 2600]), (0.12, play("brass", "[CGce]2")), (0.12, 0.6 * thump(110)))
