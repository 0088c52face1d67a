"""The emblems of the supply partners, and the marks of a contract. Emblems are drawn around the origin, 128 across."""
from draw import *
from scenery.props import ORANGE, bike_sketch

GREEN, PINK, STONE = ramp_of('#3CB55A'), ramp_of('#E8609F'), ramp_of('#56649F')
AQUA, BRICK = ramp_of('#1FA9D6'), ramp_of('#B8603C')

DISC = 'M-54 0A54 54 0 1 1 54 0A54 54 0 1 1 -54 0Z'
SHIELD = 'M0 -54L46 -40V6Q46 38 0 54Q-46 38 -46 6V-40Z'
SQUARE = 'M-47 -47H47V47H-47Z'
ARCH = 'M-46 50V-6A46 46 0 0 1 46 -6V50Z'
PIN = 'M0 56L-36 22A47 47 0 1 1 36 22Z'


def regular(corners, radius, turn=-90):
    return through(*(polar((0, 0), radius, turn + corner * 360 / corners) for corner in range(corners))) + 'Z'


def petals(count, shape):
    return join(place(0, 0, shape, rotate=turn * 360 / count) for turn in range(count))


def emblems():
    """In the partners' order: the badge's outline, its paint and its device."""
    crown = blob('M-28 18L-33 -18L-14 -2L0 -26L14 -2L33 -18L28 18Z', VOLT.light, 5) + rect(-28, 25, 56, 7, WHITE, 3)
    peaks = polygon([(-38, 22), (-10, -28), (8, 2), (18, -12), (38, 22)], WHITE) + polygon([(-10, -28), (8, 2), (-2, 22), (-12, 0)], MIST)
    tulip = join(line((0, 4), (0, 40), WHITE, 5), path('M0 38Q4 16 26 14Q24 36 0 38Z', TEAL.light),
                 blob('M-20 -28L-9 -17L0 -32L9 -17L20 -28V-8A20 18 0 0 1 -20 -8Z', WHITE, 3))
    waves = join(stroke(f'M-32 {y}q8 -12 16 0t16 0t16 0t16 0', WHITE, 7) for y in (-18, 1, 20))
    pinwheel = petals(4, path('M0 0V-38Q26 -26 0 0Z', WHITE) + path('M0 0V-38L-9 -14Z', VOLT.light))
    kite = join(polygon([(0, -34), (22, -10), (0, 20), (-22, -10)], WHITE), polygon([(0, -34), (22, -10), (-22, -10)], VOLT.light),
                stroke('M0 20q-10 8 0 12t-2 9', WHITE, 3.5))
    fox = join(blob('M-30 -30L-10 -14H10L30 -30V2L0 30L-30 2Z', WHITE, 4), circle(-13, 0, 4, INK), circle(13, 0, 4, INK),
               circle(0, 25, 5, INK))
    sun = circle(0, 0, 16, WHITE) + petals(8, line((0, -25), (0, -34), WHITE, 6))
    bridge = path('M-34 -16H34V24H22A22 24 0 0 0 -22 24H-34Z', WHITE) + stroke('M-32 -27H32M-22 -27V-16M0 -27V-16M22 -27V-16', WHITE, 4)
    lantern = join(glow(0, -10, 34, 34, VOLT.light, .8), blob('M-16 -22H16L10 4H-10Z', VOLT.light, 3),
                   blob('M-20 -24L0 -36L20 -24Z', WHITE, 3), stroke('M-11 7H11M0 7V34', WHITE, 6))
    return ((SHIELD, VIOLET, crown), (regular(6, 55), BLUE, peaks), (ARCH, CORAL, tulip), (DISC, AQUA, waves),
            (SQUARE, GREEN, pinwheel), (regular(4, 56), STONE, kite), (regular(5, 55), ORANGE, place(0, 3, fox, .85)),
            (through(*star_points((0, 0), 56, 47, 12)) + 'Z', PINK, sun), (regular(8, 54, 22.5), BRICK, bridge),
            (PIN, ramp_of(NAVY), lantern), (DISC, TEAL, place(0, 12, bike_sketch(WHITE, 5), .8) + bolt(0, -27, 28, VOLT.light)))


def badge(outline, paint, device):
    face = vertical(-56, 56, paint.light, paint.base)
    return place(64, 62, place(0, 5, blob(outline, paint.lip, 9)) + blob(outline, face, 9) + device, .97)


def stamp():
    ink = CORAL.lip
    stars = (polygon(star_points(polar((0, 0), 70, turn), 7, 3), ink) for turn in range(0, 360, 30))
    return place(96, 96, join(circle(0, 0, 88, CORAL.light, .16), ring(0, 0, 88, ink, 7), ring(0, 0, 54, ink, 4), stars,
                              stroke('M-28 2L-9 22L29 -21', ink, 14)))


def handshake():
    def sleeve(paint):
        return rect(-92, -30, 40, 56, paint.base, 6) + rect(-56, -27, 11, 50, WHITE, 3)
    light, dark = '#F7BE96', '#B9784E'
    fingers = (line((-26 + finger * 13, 22 + finger * 7), (-17 + finger * 13, 11 + finger * 7), dark, 13) for finger in range(4))
    return place(100, 82, join(
        (line(polar((0, -14), 40, turn), polar((0, -14), 56, turn), VOLT.base, 6) for turn in (-125, -90, -55)),
        blob('M-46 -18L-10 -22L46 18L22 40L-46 12Z', light, 8), fingers,
        blob('M48 -18L12 -28L-18 -10Q-14 2 0 -4L12 -8L42 16L52 10Z', dark, 8),
        place(0, 4, sleeve(BLUE), rotate=12), place(0, 4, sleeve(TEAL), rotate=-12, scale_x=-1)))


def pictures():
    for index, emblem in enumerate(emblems()):
        yield Picture(f'sales/partner-{index}', 128, 128, badge(*emblem))
    # The marks are white, for the game to tint.
    for name, sign in (('match', 'M19 33L28 42L45 23'), ('mismatch', 'M22 22L42 42M42 22L22 42')):
        yield Picture(f'sales/mark-{name}', 64, 64, circle(32, 32, 28, WHITE, .18) + ring(32, 32, 28, WHITE, 5) + stroke(sign, WHITE, 8))
    yield Picture('sales/stamp', 192, 192, stamp())
    yield Picture('sales/handshake', 200, 150, handshake())
