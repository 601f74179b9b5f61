"""What the penguin meets on the way up."""

from synth import *


@effect(-17, variants=[1, 1.15])
def bat_punch_2(pitch):
    return room(mix(wood(620 * pitch, 0.16), slap(2200), 0.8 * thump(140 * pitch), (0.04, 0.4 * whoosh(0.3, [900, 2800]))), 0.3)


@effect(-19)
def ping_help():
    return series(2, 0.3, lambda n: penguin(0.24, [850, 1150, 1100, 800], "eeu", vibrato=(13, 0.7)))


@effect(-18)
def ping_save():
    return mix(penguin(0.35, [700, 1050, 1180], "iaei"), (0.1, 0.7 * play("celesta", "egc'2")))


@effect(-17)
def ping_save2():
    """Rescued in the nick of time."""
    return mix(0.6 * whoosh(0.4, [500, 2600]), 0.8 * play("harp", "G/c/e/g/c'/e'/g'2"), (0.15, 0.6 * penguin(0.3, [650, 900, 1250], "oui")))


@effect(-17)
def punch_grit_wet_impact_03():
    return mix(thump(115, 0.28), slap(1300), 0.6 * crunch(0.2, 1400), (0.05, 0.3 * bubble(330)))


@effect(-19)
def liderboard():
    """Passing a rival's mark."""
    return mix(0.4 * whoosh(0.25, [900, 2800]), (0.08, play("glockenspiel", "gc'e'3")))


@effect(-16, variants=[1150, 1320])
def pricked(pitch):
    yelp = penguin(0.42, [pitch * 0.8, pitch * 1.2, pitch, pitch * 0.75, pitch * 0.5], "iaau", growl=0.35)
    return mix(0.7 * metal(2700, 0.15), slap(3000), 0.6 * thump(180, 0.12), (0.04, yelp))


@effect(-18, variants=[175, 196, 220])
def trampoline(pitch):
    return mix(0.7 * thump(110, 0.14), spring(0.55, [pitch, pitch * 1.8, pitch * 2.3, pitch * 2.5]))


@effect(-21, variants=[1568, 1760, 2093, 2349])
def coin_3(pitch):
    """Coins come in rows: the variants make a pentatonic tune of them."""
    return mix(0.3 * metal(pitch * 2, 0.05), bell(pitch, 0.35), (0.035, 0.35 * bell(pitch * 2, 0.25)))


@effect(-15, variants=[85, 98])
def cannon(pitch):
    blast = mix(thump(pitch, 0.5), noise(0.6, [1900, 350, 160], focus=0.8), 0.6 * bubble(240, 0.07))
    return room(mix(blast, (0.1, 0.2 * whoosh(0.5, [900, 3000], 8))), 0.8)


@effect(-19, variants=[1050, 1180])
def gull_2(pitch):
    def cry(seconds, top):
        return voice(seconds, [top * 0.7, top * 1.2, top * 1.1, top * 0.95, top * 0.7], "ieaa", 0.6, growl=0.5)
    return room(mix(cry(0.34, pitch), (0.38, 0.8 * cry(0.15, pitch * 0.95)), (0.56, 0.6 * cry(0.15, pitch * 0.9))))


@effect(-18)
def cage_break():
    return mix(metal(640, 0.4), 0.8 * slap(2400), 0.6 * thump(150), (0.06, 0.7 * scatter(8, 0.45, lambda: metal(between(800, 1900), 0.16))))
