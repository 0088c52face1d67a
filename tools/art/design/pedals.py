"""Fifteen pedals about their spindle."""
from design.geometry import (BLACK, CARBON, COPPER, GOLD, GUM, ICE, IVORY, LEATHER, LIME, MINT, ORANGE, ORIGIN, PEDAL, PINK, PLUM,
                             RED, SILVER, SKY, STEEL, Box, around, icon, layer, neon, rod, screw)
from draw import blob, circle, cog, join, path, place, polygon, rect, ring, vertical

BOX = Box(474, 396, 110, 80)

FLAT = 'M-23 -8H23Q27 -8 27 -4V4Q27 8 23 8H-23Q-27 8 -27 4V-4Q-27 -8 -23 -8Z'
CONCAVE = 'M-34 -10Q0 -3 34 -10L30 10Q0 3 -30 10Z'
RHOMBUS = 'M-26 -8H36L26 8H-36Z'
LOZENGE = 'M-36 0L-20 -10H20L36 0L20 10H-20Z'
WEDGE = 'M-26 -12L-16 -14L-12 -6H22L26 -13L34 -8L28 4L-4 11L-26 4Z'


def body(outline, ramp):
    return path(outline, vertical(-12, 12, ramp.light, ramp.base, ramp.lip), stroke=ramp.lip, stroke_width=1.5,
                stroke_linejoin='round')


def pins(places, colour=STEEL):
    return join(rect(x - 1.7, -13, 3.4, 26, colour, 1) for x in places)


def windows(colour):
    return rect(-21, -2.5, 12, 5, colour, 2) + rect(9, -2.5, 12, 5, colour, 2)


def teeth(ramp):
    return join(polygon([(x - 5, 0), (x - 4, -9), (x, -16), (x + 4, -9), (x + 4, 9), (x, 16), (x - 4, 9)], ramp.base)
                for x in range(-24, 25, 12))


def pedals():
    rollers = join(circle(x, 0, 11, IVORY.lip) + circle(x, -1, 9, IVORY.base) + screw((x, 0), 3) for x in (-20, 20))
    wing = join(blob(f'M-14 0Q-34 {y + 6} {x} {y}Q{x + 4} {y + 18} -18 6Z', IVORY.light, 1.5, GOLD.lip)
                for x, y in ((-46, -8), (-48, -20), (-42, -32)))
    flame = path('M-26 -7Q-40 -14 -52 -6L-42 -2L-54 4L-40 5Q-34 12 -26 7Z', ORANGE.base) + path('M-26 -4L-42 0L-26 4Z', GOLD.light)
    return (
        (pins((-20, -10, 10, 20)), body(FLAT, CARBON), windows(GOLD.base)),
        (rod('M-20 0H20', SILVER, 7), rollers),
        (teeth(SILVER), body(FLAT, SILVER), windows(BLACK)),
        (body(RHOMBUS, SKY), windows(SKY.lip)),
        (body('M-30 -11H30V3Q0 16 -30 3Z', GUM), rect(-30, -13, 60, 5, BLACK, 2)),
        (pins((-28, -16, 16, 28)), body(CONCAVE, RED), windows(BLACK)),
        (rod('M22 -4Q52 -4 44 -18Q30 -32 -2 -34', SILVER, 3), rod('M-6 0Q-12 -34 0 -36Q10 -32 6 0', LEATHER, 4), body(FLAT, COPPER)),
        (body(WEDGE, MINT), rect(-22, -6, 9, 8, BLACK, 2)),
        (pins((-16, 0, 16), LIME.light), body(LOZENGE, LIME), windows(BLACK)),
        (around(4, rod('M4 -7H17V7H4', ORANGE, 3), 45), circle(0, 0, 9, CARBON.base)),
        (rod('M-24 -6Q0 -46 24 -6', PINK, 8), body(CONCAVE, IVORY)),
        (teeth(PLUM), body(LOZENGE, CARBON), neon('M-24 0H24', PLUM, 3)),
        (flame, body('M-28 -10H14Q34 -8 42 0Q34 8 14 10H-28Z', RED), polygon([(-28, -10), (-30, -20), (-12, -10)], SILVER.base)),
        (wing, body(RHOMBUS, GOLD), cog(ORIGIN, 11, 8, 3, GOLD.light)),
        (neon('M-18 16H18M-10 25H10', ICE, 2.5), body('M-38 -8H38L24 6H-24Z', SILVER), ring(0, 0, 10, ICE.base, 3),
         neon('M-32 -9H32', ICE, 2)),
    )


def pedal(parts):
    return join(parts, screw(ORIGIN, 4.5))


def mounted(parts):
    return place(*PEDAL, pedal(parts), rotate=-6)


def pictures():
    for index, parts in enumerate(pedals()):
        yield layer(f'pedals-{index}', BOX, mounted(parts))
        yield icon(f'pedals-{index}-icon', (0, -4), 104, pedal(parts), -14)
