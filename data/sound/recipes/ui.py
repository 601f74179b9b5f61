"""Buttons, windows and rewards. Whatever has a pitch is in C major, like the music."""

from synth import *


@effect(-23)
def button_press1():
    return mix(bubble(390, 0.1), 0.5 * wood(784, 0.06))


@effect(-23, variants=[494, 523, 554])
def button_press3(pitch):
    return mix(bubble(pitch, 0.09), 0.4 * wood(pitch * 2, 0.04))


@effect(-23)
def button_x_v1():
    """Nothing to be done here."""
    return mix(wood(392, 0.13), (0.09, wood(294, 0.18)))


@effect(-19)
def ButtonUpgrade1():
    return mix(0.6 * bubble(400), play("marimba", "ceg2", 220), (0.14, 0.5 * bell(2093)))


@effect(-18)
def ButtonUpgrade2():
    return mix(play("marimba", "cegc'e'2", 220), (0.27, 0.5 * sparkle(6, 0.3)))


@effect(-28, variants=[1250, 1330])
def scroll(pitch):
    return wood(pitch, 0.04)


@effect(-25, variants=[880, 940, 1000])
def roll_spin(pitch):
    """One peg of the wheel."""
    return mix(wood(pitch, 0.06), 0.5 * noise(0.015, 3200))


@effect(-23)
def roulette_spin():
    """The wheel is set going."""
    return mix(whoosh(0.9, [300, 1400, 900], 4), *((0.8 * (n / 14) ** 0.75, 0.4 * wood(800 + 25 * n, 0.04)) for n in range(14)))


@effect(-22)
def RollUp():
    return mix(0.5 * whoosh(0.3, [600, 2400]), series(7, 0.035, lambda n: 0.6 * wood(523 * 2 ** (n / 6), 0.06)))


@effect(-23)
def curtain_appear():
    return mix(whoosh(0.42, [350, 1000, 2200]), (0.3, 0.35 * thump(150, 0.14)))


@effect(-24)
def curtain_disappear():
    return mix(whoosh(0.45, [2200, 1200, 450]), (0.12, 0.12 * sparkle(4, 0.25)))


@effect(-22)
def ui_window_appear():
    return mix(0.5 * whoosh(0.18, [600, 2000]), (0.1, bubble(330, 0.14)), (0.15, 0.35 * bell(1568, 0.35)))


@effect(-21)
def daily_quest_bar():
    return mix(play("kalimba", "Gceg2", 240), (0.19, 0.4 * bell(1568)))


@effect(-21, variants=[440, 523, 587])
def pop_hearts(pitch):
    return mix(bubble(pitch * 0.8, 0.1), (0.04, 0.5 * bell(pitch * 2, 0.4)))


@effect(-23)
def coins_very_small():
    return coins(2, 0.12)


@effect(-21)
def coins_few():
    return coins(6, 0.35)


@effect(-19)
def coins_middling():
    return coins(16, 0.75)


@effect(-18)
def coins_many():
    return mix(coins(40, 1.4), 0.25 * crunch(0.8, 4000))


@effect(-18)
def ClaimCoins():
    """A till rings and pays out."""
    return mix(0.6 * slap(2600), 0.4 * wood(520), (0.07, 0.7 * bell(2093, 0.9)), (0.07, 0.5 * bell(2637, 0.9)), (0.14, 0.6 * coins(10, 0.5)))


@effect(-25)
def money():
    """A counter runs up; it is cut off when the count ends."""
    return series(26, 0.06, lambda n: metal(2000 * 2 ** (n / 48), 0.1) * between(0.7, 1))


def prize(notes):
    return mix(play("glockenspiel", notes, 200), 0.6 * play("marimba", notes, 200), 0.4 * coins(4, 0.25))


@effect(-20)
def ko_coins_1():
    return prize("ce2")


@effect(-19)
def ko_coins_2():
    return prize("ceg2")


@effect(-18)
def ko_coins_3():
    return prize("cegc'3")


@effect(-16)
def Amazing():
    return room(mix(play("brass", "Gc[ceg]4", 180), 0.6 * play("glockenspiel", "gc'[e'g']4", 180), (0.17, 0.4 * sparkle(9, 0.6))))


@effect(-18)
def new_league():
    """A word of praise in flight: the theme's opening, in a flash."""
    return room(mix(play("xylophone", "Gceg[egc']3", 240), 0.4 * whoosh(0.35, [800, 3200]), (0.25, 0.45 * sparkle(6, 0.4))))


@effect(-17)
def get_character_common():
    return room(mix(play("trumpet", ".G2ce g5", 180), 0.6 * play("pizzicato", "C2EG [CEc]4", 180), (0.33, 0.4 * sparkle(9, 0.7))))


@effect(-17)
def diamond_membership():
    return room(mix(play("harp", "C/E/G/c/e/g/c'/e'/g'4"), (0.4, play("brass", "[CGce]2[CAcf]2[CGeg]6")), (0.8, 0.5 * sparkle(14, 1))))


@effect(-21)
def magic_pollen():
    return room(mix(play("celesta", "cdegac'd'e'g'a'c''3", 190), 0.5 * sparkle(20, 1.4)), 0.9)


@effect(-18)
def treasure_chest():
    return room(mix(0.8 * thump(110), 0.6 * wood(260, 0.15), (0.1, play("harp", "F/A/c/f/G/B/d/g/[cegc']6")), (0.5, 0.45 * sparkle(10, 0.8))))


@effect(-17)
def revive_new():
    return room(mix(0.5 * whoosh(0.7, [300, 3000], 5), play("celesta", "CEGceg[c'e']4", 190), (0.45, 0.6 * penguin(0.3, [700, 1047, 1100], "iai"))))


@effect(-16)
def penguin_amazing_kick():
    return mix(thump(110, 0.3), slap(), (0.05, 0.5 * tone(0.6, [500, 1500, 2300], [0, 1, 0.6, 0])), (0.4, 0.4 * sparkle(6, 0.4)))


@effect(-18)
def peng_nice_2():
    return mix(penguin(0.12, [660, 784], "mo"), (0.15, penguin(0.36, [784, 1100, 1047, 880], "aai")), (0.2, 0.3 * sparkle(5, 0.4)))


@effect(-18)
def result_scream_1():
    """A crowd of penguins cheers."""
    def cheer():
        pitch = between(560, 950)
        return penguin(between(0.5, 0.9), [pitch, pitch * 1.35, pitch * 1.3, pitch * 1.1], "ieei")
    return room(mix(scatter(9, 0.45, cheer), 0.4 * scatter(24, 1.2, lambda: slap(between(1300, 2300)))))


@effect(-27, loop=2.4)
def penguin_result_death():
    """Dazed: little birds circle the penguin's head."""
    def chirps(n):
        pitch = (2350, 2640, 2090, 2640)[n]
        return series(2 + n % 2, 0.11, lambda k: tone(0.08, [pitch, pitch * 1.35, pitch * 1.1], [0, 1, 0.6, 0]))
    return room(mix((0.05, series(4, 0.6, chirps)), (0.3, 0.5 * penguin(0.8, [520, 560, 470, 400], "ouu", vibrato=(5, 1.2)))), 0.4)


@effect(-19)
def bear_heart():
    """The bear's heart sinks."""
    return mix(series(2, 0.2, lambda n: thump(95 - 12 * n, 0.22)), (0.4, 0.55 * bear(0.8, [175, 190, 150, 105], "aaou", growl=0.25)))


@effect(-20)
def tower_falling():
    """The long way down."""
    return mix(tone(1.3, [1700, 1350, 900, 480], [0, 1, 1, 0.9, 0.7, 0], (1, 0.12), (7, 0.3)), 0.8 * whoosh(1.3, [1600, 500]))


@effect(-19, variants=[1, 1.15])
def wm_drop(pitch):
    """The penguin lands on the tower."""
    return mix(thump(140 * pitch), 0.6 * crunch(0.14, 1800), (0.02, 0.6 * bubble(280 * pitch, 0.16)))
