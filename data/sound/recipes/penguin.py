"""The penguin: its voice, and what it bumps into."""

from synth import *


@effect(-18, variants=[620, 700, 780])
def penguin_emo_1(pitch):
    """Picked up: a surprised squeak."""
    return mix(penguin(0.1, [pitch, pitch * 0.9], "uo"), (0.12, penguin(0.2, [pitch, pitch * 1.1, pitch * 1.6], "uei")))


@effect(-21, variants=[[560, 600, 720], [680, 580, 640], [600, 740, 700]])
def penguin_emo_2(pitch):
    """Pulled back a little: a doubtful hum."""
    return penguin(0.32, pitch, "muo", vibrato=(9, 0.5))


@effect(-19, variants=[760, 850, 930])
def penguin_emo_3(pitch):
    """Pulled back hard: a trembling squeal."""
    return penguin(0.55, [pitch, pitch * 1.25, pitch * 1.4, pitch * 1.45], "eii", vibrato=(15, 1))


@effect(-18)
def penguin_fly():
    return mix(penguin(0.9, [600, 1050, 1200, 1150, 1000, 850], "uiiii"), 0.4 * whoosh(1, [600, 2200, 1200]))


@effect(-18, variants=[
    [(0.09, [700, 760], "ia"), (0.3, [900, 1250, 1050], "uuu")],
    [(0.42, [650, 1100, 1200, 950], "uiii")],
    [(0.09, [800, 900], "ii"), (0.26, [1050, 1250, 1150], "ei")],
    [(0.1, [620, 820], "oa"), (0.1, [720, 940], "oa"), (0.16, [850, 1200], "oa")],
    [(0.14, [900, 760], "ao"), (0.22, [700, 1000, 1100], "uai")]])
def ability_phrase(syllables):
    """A whoop of joy in mid-air."""
    return phrase(syllables)


@effect(-20, variants=[
    [(0.08, [640, 700], "ua"), (0.08, [760, 700], "ue"), (0.15, [680, 900], "ai")],
    [(0.12, [820, 700], "ea"), (0.08, [640, 620], "mo"), (0.14, [720, 560], "ua")],
    [(0.07, [860, 800], "ie"), (0.07, [820, 760], "ie"), (0.07, [780, 720], "ie"), (0.1, [740, 660], "ie")]])
def replics(syllables):
    """Small talk."""
    return phrase(syllables)


def phrase(syllables):
    layers, start = [], 0
    for seconds, pitch, vowels in syllables:
        layers.append((start, penguin(seconds, pitch, vowels)))
        start += seconds + 0.03
    return mix(*layers)


@effect(-21)
def ability_fall():
    return tone(0.6, [1500, 1150, 520], [0, 1, 1, 0.7, 0], (1, 0.1), (8, 0.3))


@effect(-23)
def ability_stay():
    """Time slows down."""
    return mix(whoosh(0.6, [2200, 700, 300], 4), 0.4 * tone(0.6, [660, 392, 330], [0, 1, 0.5, 0], (1, 0.3)))


@effect(-23, variants=[900, 1150])
def peak_wings(pitch):
    return series(4, 0.085, lambda n: whoosh(0.08, [pitch * 1.4, pitch * 0.6]))


@effect(-19, variants=[165, 185, 208, 233])
def wall(pitch):
    """A rubbery bounce off packed snow. It is heard all the time, so it has no voice."""
    return mix(thump(pitch, 0.18), 0.45 * bubble(pitch * 2, 0.13), 0.3 * crunch(0.07, 2200))


@effect(-19, variants=[700, 820])
def penguin_wall(pitch):
    return mix(thump(150), 0.5 * slap(), (0.03, 0.6 * penguin(0.15, [pitch * 1.3, pitch * 0.8], "ou")))


@effect(-21)
def penguin_tongue():
    return flutter(penguin(0.5, [330, 360, 280], "mue", growl=0.5), [32, 24])


@effect(-17, variants=[1, 1.2])
def splash(pitch):
    spray = noise(0.7, [1300 * pitch, 3200 * pitch, 2200], [0.6, 1, 0.5, 0.25, 0.1, 0.04, 0], 1)
    return mix(0.7 * thump(130 * pitch), 0.8 * bubble(200 * pitch, 0.2), spray,
               (0.15, 0.5 * scatter(14, 0.7, lambda: bubble(between(400, 1200)))))


@effect(-22, variants=[1500, 1900])
def water_slap_3(pitch):
    return mix(slap(pitch), 0.4 * thump(220, 0.08), (0.03, 0.35 * scatter(4, 0.16, lambda: bubble(between(700, 1300), 0.05))))


@effect(-22)
def sand():
    """Snow slides off a board."""
    return mix(0.6 * thump(110), crunch(0.45, 1700), 0.4 * whoosh(0.6, [3000, 1400], 1))


@effect(-18, variants=[1, 1.12, 0.9])
def ice_break(pitch):
    shards = scatter(18, 0.45, lambda: metal(between(1900, 4600) * pitch, 0.12))
    return mix(noise(0.1, 3000 * pitch, focus=0.8), 0.7 * wood(420 * pitch), 0.6 * crunch(0.15, 2600), (0.03, 0.6 * shards))


@effect(-19, variants=[1, 1.15])
def sticky_wall(pitch):
    goo = flutter(noise(0.3, [1900 * pitch, 500, 900], [1, 0.8, 0.4, 0], 7), [50, 22], 0.8)
    return mix(0.7 * thump(140 * pitch), 0.5 * slap(1100), goo, (0.17, 0.4 * bubble(260 * pitch, 0.14)))


@effect(-19)
def tube():
    """The penguin toots its horn."""
    return play("muted trumpet", ".G2 c5", 170)


@effect(-20)
def chest_up():
    creak = flutter(tone(0.3, [210, 260, 400], [0, 1, 1, 0], (0.4, 0.7, 1, 0.7, 0.5, 0.3)), [35, 60])
    return mix(0.7 * metal(1100, 0.08), (0.04, 0.6 * creak), (0.32, wood(420)))


@effect(-19)
def chest_down():
    return mix(thump(100, 0.3), 0.8 * wood(240, 0.18), (0.1, 0.35 * wood(290)), (0.02, 0.3 * coins(4, 0.15)))


@effect(-17)
def claim_coins():
    return mix(0.7 * coins(10, 0.45), series(4, 0.06, lambda n: 0.6 * bell((1047, 1319, 1568, 2093)[n])))


@effect(-22)
def poof_low():
    return mix(noise(0.35, [1300, 350], focus=1), 0.4 * thump(170, 0.12))


@effect(-18)
def poof_big():
    return room(mix(noise(0.7, [1800, 400, 200], focus=0.9), 0.7 * thump(100, 0.35)))
