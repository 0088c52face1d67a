"""Twenty cranksets: a chainring about the origin and an arm that reaches the pedal 87 units away."""
from design.geometry import (BLACK, BRACKET, CARBON, COPPER, DARK, GOLD, GUM, ICE, IVORY, LIME, MINT, ORANGE, ORIGIN, PINK, PLUM,
                             RED, SILVER, SKY, Box, around, icon, layer, neon, rod, screw)
from draw import (arc, blob, bolt, circle, cog, join, line, path, place, polar, polygon, rect, ring, star_points, through,
                  vertical)

BOX = Box(378, 364, 170, 130)

TAPERED = 'M0 -14L87 -9A9 9 0 0 1 87 9L0 14A14 14 0 0 1 0 -14Z'
SLIM = 'M0 -10L20 -5H80A9 9 0 1 1 80 5H20L0 10A10 10 0 0 1 0 -10Z'
BLOCK = 'M-14 -13H92L98 -7V7L92 13H-14Z'
BOWED = 'M0 -13Q44 -34 90 -8A9 9 0 0 1 84 8Q44 -12 4 13A13 13 0 0 1 0 -13Z'
WAISTED = 'M0 -17Q44 0 87 -11A11 11 0 0 1 87 11Q44 0 0 17A17 17 0 0 1 0 -17Z'
DAGGER = 'M-20 0L4 -18L40 -8L84 -11L100 0L84 11L40 8L4 18Z'


def chainring(ramp, pattern, radius=45, teeth=34, depth=4):
    return join(cog(ORIGIN, radius + 1.5, teeth, depth, ramp.lip), cog(ORIGIN, radius, teeth, depth, ramp.base),
                circle(0, 0, radius - depth - 6, BLACK), pattern)


def guard(ramp, pattern, radius=48):
    return join(circle(0, 0, radius, vertical(-radius, radius, ramp.light, ramp.base), stroke=ramp.lip, stroke_width=3), pattern)


def spokes(count, ramp, sweep=0, width=6):
    return around(count, rod(through((6, 0), polar(ORIGIN, 35, sweep)), ramp, width), 36)


def arm(outline, ramp, detail=''):
    body = path(outline, vertical(-14, 14, ramp.light, ramp.base, ramp.lip), stroke=DARK, stroke_width=2, stroke_linejoin='round')
    return join(body, detail, screw(ORIGIN, 7), screw((87, 0), 4))


def cranksets():
    holes = join(circle(x, 0, 4.5, BLACK) for x in (26, 41, 56, 71))
    slot = line((22, 0), (70, 0), BLACK, 7)
    heart = path('M14 0Q26 -16 32 -8Q35 -3 29 0Q35 3 32 8Q26 16 14 0Z', PINK.base)
    return (
        (chainring(SILVER, spokes(5, CARBON, 18)), arm(TAPERED, SILVER)),
        (chainring(CARBON, spokes(3, SILVER)), arm(SLIM, SILVER)),
        (guard(CARBON, ring(0, 0, 36, SKY.base, 4)), arm(TAPERED, CARBON)),
        (guard(SILVER, around(8, circle(31, 0, 8, BLACK))), arm(SLIM, CARBON)),
        (chainring(RED, spokes(4, RED, 0, 9), 42, 22), arm(BLOCK, CARBON)),
        (chainring(SILVER, around(6, heart)), arm(BOWED, IVORY)),
        (chainring(SKY, cog(ORIGIN, 32, 24, 4, SILVER.base) + cog(ORIGIN, 22, 16, 4, SKY.lip), 50), arm(WAISTED, SILVER)),
        (guard(GUM, join(ring(0, 0, radius, GUM.lip, 1.5) for radius in (20, 29, 39))), arm(BOWED, COPPER)),
        (chainring(LIME, polygon(star_points(ORIGIN, 38, 15), LIME.base)), arm(TAPERED, CARBON, line((24, 0), (68, 0), LIME.base, 4))),
        (place(0, 0, chainring(ORANGE, spokes(6, ORANGE, 30, 4)), .96, -30, 1.2), arm(BLOCK, SILVER, slot)),
        (chainring(MINT, around(10, rod('M8 0Q24 -16 36 0', MINT, 2.5)), 48), arm(WAISTED, CARBON)),
        (chainring(SILVER, spokes(8, SKY, 0, 3), 54, 12, 10), arm(DAGGER, SKY)),
        (chainring(PLUM, around(6, ring(23, 0, 11, PLUM.light, 3)), 47), arm(TAPERED, PLUM, holes)),
        (chainring(CARBON, spokes(4, CARBON, 0, 12), 47) + arc(ORIGIN, 54, 30, 150, RED.base, 10),
         arm(BLOCK, RED, rect(28, -7, 32, 14, BLACK, 4) + circle(52, 0, 3, LIME.light))),
        (guard(CARBON, around(3, path('M10 0Q30 -34 50 -6Q30 -16 10 0Z', MINT.light)), 54), arm(DAGGER, CARBON, slot)),
        (around(6, blob('M14 -12Q44 -30 58 4Q40 -8 26 16Z', SILVER.base, 2, SILVER.lip)) + guard(RED, '', 26), arm(BOWED, RED)),
        (chainring(GOLD, around(5, bolt(0, -23, 24, GOLD.light)), 50, 20, 6), arm(WAISTED, ORANGE, holes)),
        (chainring(COPPER, around(4, cog((25, 0), 13, 8, 4, GOLD.base) + circle(25, 0, 3, BLACK), 45), 55, 18, 8), arm(SLIM, GOLD)),
        (polygon(star_points(ORIGIN, 61, 44, 12), GOLD.lip) + guard(GOLD, around(8, circle(32, 0, 6, RED.base)), 45),
         arm(DAGGER, GOLD, circle(44, 0, 5, ICE.base))),
        (guard(CARBON, around(3, neon('M30 -18A35 35 0 0 1 30 18', PLUM, 4)), 46) + around(6, neon('M53 -14V14', ICE, 3)),
         arm(DAGGER, SILVER, neon('M20 0H70', ICE, 3))),
    )


def mounted(parts):
    return place(*BRACKET, join(parts), rotate=8)


def pictures():
    for index, parts in enumerate(cranksets()):
        yield layer(f'crankset-{index}', BOX, mounted(parts))
        yield icon(f'crankset-{index}-icon', (18, 0), 160, join(parts), 28)
