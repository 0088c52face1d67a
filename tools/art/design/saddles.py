"""Eighteen saddles on their posts. The origin is the top of the post."""
from design.geometry import (BLACK, CARBON, CHROME, COPPER, GOLD, GUM, ICE, IVORY, LEATHER, LIME, MID, MINT, ORANGE, PINK, PLUM,
                             RED, SADDLE, SEAT_LEAN, SILVER, SKY, Box, coil, icon, layer, neon, rod, screw)
from draw import WHITE, blob, circle, glow, join, line, path, place, polygon, rect, stroke, vertical

BOX = Box(220, -10, 230, 220)

SPORT = 'M-62 -27Q-62 -39 -46 -38C-22 -36 -12 -29 14 -29L60 -30Q73 -29 72 -20Q71 -14 60 -15C30 -17 12 -14 -8 -11C-34 -7 -62 -11 -62 -27Z'
PLUSH = 'M-62 -26Q-66 -52 -36 -52C-10 -52 0 -38 24 -38Q58 -40 58 -24Q56 -12 40 -12H-44Q-60 -12 -62 -26Z'
SLING = 'M-64 -44Q-30 -28 20 -32L66 -38Q74 -30 66 -22Q30 -22 6 -6Q-24 -4 -40 -22Q-60 -24 -64 -44Z'
BLADE = 'M-66 -36Q-30 -24 10 -25L78 -24L76 -18L0 -14Q-46 -14 -66 -36Z'
SNUB = 'M-50 -36L30 -32Q46 -30 48 -12L34 -10L24 -16L-44 -14Q-54 -24 -50 -36Z'
BANANA = 'M-112 -50Q-108 -62 -94 -54Q-50 -26 50 -40Q72 -40 68 -24Q0 -4 -60 -16Q-104 -28 -112 -50Z'
BENCH = 'M-104 -40Q-104 -48 -94 -48H50Q72 -46 74 -16H-96Q-104 -16 -104 -24Z'
HUMP = 'M-100 -18Q-96 -62 -48 -60L-38 -34H52Q68 -32 68 -16Z'
WAVE = 'M-68 -56Q-40 -56 -24 -36Q0 -22 36 -36Q66 -44 74 -18Q50 -24 20 -12Q-50 0 -68 -56Z'
SHARD = 'M-84 -52L-20 -32L50 -34L84 -18L10 -14L-30 -6Z'


def post(ramp=CARBON, extra=''):
    """The seat post, with `extra` drawn in its leaning frame."""
    return place(0, 0, rod('M0 0V100', ramp, 13) + extra, rotate=SEAT_LEAN)


def rails(colour=MID):
    return stroke('M-42 -16L-28 -1H18L44 -18', colour, 4.5) + rect(-14, -7, 28, 13, BLACK, 5)


def cover(outline, ramp):
    return path(outline, vertical(-50, -8, (0, ramp.light), (.45, ramp.base), (1, ramp.lip)), stroke=ramp.lip, stroke_width=2,
                stroke_linejoin='round')


def springs(ramp):
    return coil((-44, -16), (-44, 20), 10, 4, ramp, 4) + stroke('M-44 22L0 2', ramp.lip, 4)


def studs(colour, points):
    return join(circle(x, y, 2.8, colour) for x, y in points)


def pleats(colour, first, last, top, bottom):
    return join(line((x, top), (x - 3, bottom), colour, 2) for x in range(first, last, 14))


def tail_light():
    return glow(-22, 52, 22, 22, RED.base, .6) + rect(-21, 41, 13, 22, RED.base, 5) + rect(-9, 48, 18, 8, BLACK, 2)


def bag(ramp):
    return join(blob('M-66 -6L-8 6L-2 34L-56 34Q-72 16 -66 -6Z', ramp.base, 5, ramp.lip), line((-42, 0), (-40, 34), ramp.lip, 6),
                rect(-46, 14, 11, 9, GOLD.light, 2))


def backrest(frame, pad):
    return rod('M-30 -4Q-74 -4 -82 -84', frame, 6) + place(-74, -76, rect(-10, -26, 22, 52, pad.base, 11), rotate=-10)


def cloud():
    puffs = ((-48, -32, 20), (-22, -40, 24), (8, -32, 20), (34, -28, 16), (56, -25, 12))
    return join((circle(x, y + 3, size, SKY.light) for x, y, size in puffs), (circle(x, y - 2, size - 1, WHITE) for x, y, size in puffs))


def throne():
    back = blob('M-70 -20L-92 -96L-76 -84L-68 -106L-56 -84L-42 -96L-42 -30Z', GOLD.base, 4, GOLD.lip)
    return join(back, blob('M-62 -34L-72 -76H-52V-34Z', RED.base, 6), cover(PLUSH, RED), rod('M-58 -13H50', GOLD, 6))


def saddles():
    dropper = rect(-11, 52, 22, 46, BLACK, 4) + rect(-12, 48, 24, 8, LIME.base, 3)
    bellows = join(rect(-14, 18 + fold * 10, 28, 9, BLACK, 4) for fold in range(4))
    return (
        (post(extra=tail_light()), rails(), cover(SPORT, LEATHER)),
        (post(SILVER), rails(), cover(PLUSH, CARBON), stroke('M-54 -24H48', SKY.light, 3)),
        (post(SILVER), springs(SILVER), rails(CHROME), cover(PLUSH, IVORY)),
        (post(), rails(), cover(SNUB, RED), polygon([(-24, -35), (-10, -34), (-18, -15), (-32, -15)], WHITE)),
        (post(SILVER), bag(MINT), rails(), cover(SPORT, CARBON)),
        (post(extra=bellows), rails(), cover(WAVE, SKY)),
        (post(COPPER), springs(COPPER), rails(), cover(SLING, GUM), studs(COPPER.lip, ((-54, -34), (-42, -29), (-30, -26), (62, -30)))),
        (post(), rails(CHROME), cover(BLADE, IVORY), stroke('M20 -21H74', RED.base, 4)),
        (post(GOLD, dropper), rails(), cover(SNUB, LIME), pleats(LIME.lip, -36, 30, -30, -18)),
        (post(SILVER), rod('M-92 -40L-30 14L10 40', SILVER, 4), rails(), cover(BANANA, GOLD), pleats(GOLD.lip, -50, 50, -32, -20)),
        (post(), backrest(SILVER, PINK), rails(), cover(PLUSH, PINK), studs(WHITE, ((-40, -34), (-20, -34), (0, -28), (24, -26)))),
        (post(), rod('M-80 -16L8 34', CARBON, 6), cover(BENCH, LEATHER), pleats(LEATHER.lip, -88, 56, -44, -24)),
        (post(), rod('M-70 -16L8 30', CARBON, 5), cover(HUMP, ORANGE), blob('M-36 -36H52Q64 -34 64 -24H-34Z', BLACK, 4),
         circle(-66, -36, 12, WHITE)),
        (place(0, 0, blob('M-24 0H10L8 100H-8Z', CARBON.base, 3, BLACK), rotate=SEAT_LEAN), cover(BLADE, MINT),
         blob('M-56 -26L-104 -52L-84 -16Z', MINT.base, 3, MINT.lip)),
        (post(SILVER), rod('M0 0L-26 12L-16 34L10 30', PLUM, 7), screw((-26, 12)), screw((-16, 34)), rails(), cover(WAVE, PLUM),
         studs(PLUM.light, ((-48, -40), (-36, -28), (-18, -22), (2, -21), (22, -23), (42, -29)))),
        (post(SKY), rails(CHROME), cloud()),
        (post(GOLD), springs(GOLD), rails(GOLD.lip), throne()),
        (place(0, 0, rod('M0 44V100', SILVER, 14) + neon('M-12 30H12M-18 16H18M-24 2H24', ICE, 3), rotate=SEAT_LEAN),
         cover(SHARD, SILVER), neon('M-62 -40L-22 -23H58', PLUM, 3)),
    )


def mounted(parts):
    return place(*SADDLE, join(parts))


def pictures():
    for index, parts in enumerate(saddles()):
        yield layer(f'saddle-{index}', BOX, mounted(parts))
        yield icon(f'saddle-{index}-icon', (-12, -2), 216, join(parts))
