"""The pieces that celebrations are made of. Those drawn in white are tinted by the game."""
from draw import *

CENTRE = (128, 128)


def big_star(ramp):
    points = star_points((128, 132), 104, 54)
    outline = through(*points) + 'Z'
    facets = [polygon([(128, 132), points[tip], points[tip + 1]], ramp.lip, .22) for tip in range(0, 10, 2)]
    return join(place(0, 9, blob(outline, WHITE, 34)), blob(outline, WHITE, 34), place(0, 9, blob(outline, ramp.lip, 20)),
                blob(outline, vertical(20, 220, ramp.light, ramp.base), 20), facets,
                stroke('M126 46L108 90L62 98', WHITE, 8, .7))


def big_heart():
    outline = 'M128 220C20 150 16 96 36 64C58 30 108 34 128 74C148 34 198 30 220 64C240 96 236 150 128 220Z'
    return join(place(0, 9, blob(outline, WHITE, 22)), blob(outline, WHITE, 22), place(0, 9, blob(outline, CORAL.lip, 8)),
                blob(outline, vertical(40, 220, CORAL.light, CORAL.base), 8), stroke('M52 96Q56 62 88 62', WHITE, 12, .7))


def laurel(side):
    leaves = [place(*polar((0, 0), 128, angle), ellipse(lean * 13, -8, 10, 22, VOLT.base if lean > 0 else VOLT.light),
                    rotate=angle + 180 + lean * 22) for angle in range(112, 222, 17) for lean in (-1, 1)]
    return place(200, 190, join(arc((0, 0), 128, 100, 215, VOLT.lip, 6), leaves), scale_x=side)


def medal(level, ramp):
    """A rosette with one point for each level, and three more; the game writes the number on it."""
    centre = (200, 186)
    outline = through(*star_points(centre, 116, 90, level + 4)) + 'Z'
    tail = polygon([(-62, 60), (-8, 78), (-30, 196), (-54, 164), (-94, 178)], vertical(60, 196, ramp.lip, ramp.base))
    return join([place(*centre, tail, scale_x=side) for side in (-1, 1)], laurel(1), laurel(-1),
                blob(outline, WHITE, 26), blob(outline, vertical(70, 300, VOLT.light, VOLT.base, VOLT.lip), 14),
                circle(200, 190, 80, VOLT.lip), circle(*centre, 76, vertical(110, 262, ramp.light, ramp.base, ramp.lip)),
                arc(centre, 64, 200, 260, WHITE, 7, .55))


def rays():
    paint = radial(*CENTRE, 128, (0, WHITE, .95), (.45, WHITE, .5), (1, WHITE, 0))
    beams = [polygon([CENTRE, polar(CENTRE, 128, angle), polar(CENTRE, 128, angle + 13)], paint)
             for angle in range(0, 360, 30)]
    return join(glow(*CENTRE, 100, 100, WHITE, .8), beams)


def sparkle():
    return glow(32, 32, 26, 26, WHITE, .6) + path('M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2Z', WHITE)


def puff():
    return join([circle(x, y, radius, vertical(8, 60, WHITE, '#D9DAE3'))
                 for x, y, radius in ((20, 36, 16), (44, 38, 16), (32, 24, 18))])


def plus_one():
    sign = 'M18 48H54M36 30V66M76 32L94 18V78'
    return stroke(sign, INK, 26) + stroke(sign, vertical(14, 82, VOLT.light, VOLT.base), 14)


def pictures():
    yield Picture('core/fx-star', 256, 256, big_star(VOLT))
    yield Picture('core/fx-heart', 256, 256, big_heart())
    for level, ramp in enumerate((TEAL, BLUE, VIOLET, CORAL, TEAL, BLUE, VIOLET), start=1):
        yield Picture(f'core/fx-level-{level}', 400, 400, medal(level, ramp))
    yield Picture('core/fx-rays', 256, 256, rays())
    yield Picture('core/fx-ring', 256, 256, ring(*CENTRE, 112, WHITE, 22, .3) + ring(*CENTRE, 114, WHITE, 9))
    yield Picture('core/fx-sparkle', 64, 64, sparkle())
    yield Picture('core/fx-confetti', 64, 64, path('M14 6Q40 12 34 30Q30 44 50 48L44 60Q14 54 20 32Q24 22 8 18Z', WHITE))
    yield Picture('core/fx-puff', 64, 64, puff())
    yield Picture('core/fx-plus-one', 116, 96, plus_one())
